/*
 * Reads its switch and the canvas scale in Start, so later changes to either leave the object as
 * it is.
 */
#include "visuals/core/ScaleCustomByCanvas.h"

#include "visuals/core/ScreenSizeHelper.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScaleCustomByCanvas, "Lumetra.ScaleCustomByCanvas", "Lumetra", engine::ScriptBehaviour);

void ScaleCustomByCanvas::Start() {
    if (!Enabled_) return;
    // Builds on the current scale, so running it twice would compound.
    GetTransform()->SetLocalScale(
        engine::Vector3::Scale(GetTransform()->LocalScale(), ScreenSizeHelper::GetCanvasScale()));
}

} // namespace quarnis
