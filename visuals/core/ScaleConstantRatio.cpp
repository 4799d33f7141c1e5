/*
 * Each frame reads the canvas scaler's two factors and shrinks the axis with the larger one, so
 * both end up at the same effective scale.
 */
#include "visuals/core/ScaleConstantRatio.h"

#include "visuals/core/CanvasScalerCustom.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScaleConstantRatio, "Lumetra.ScaleConstantRatio", "Lumetra", engine::ScriptBehaviour);

void ScaleConstantRatio::Update() {
    CanvasScalerCustom::Values scaler;
    if (!CanvasScalerCustom::TryGetInstanceValues(scaler, _warned, *this)) return;
    const float x = scaler.scaleX;
    const float y = scaler.scaleY;
    if (!Enabled_) {
        // Switching off actively restores 1.
        GetTransform()->SetLocalScale({1.0f, 1.0f, 0.0f});
    } else if (y < x) {
        // Factors 2 and 1 give a local x of 0.5, and 2 * 0.5 matches y's 1.
        GetTransform()->SetLocalScale({y / x, 1.0f, 0.0f});
    } else {
        GetTransform()->SetLocalScale({1.0f, x / y, 0.0f});
    }
}

} // namespace quarnis
