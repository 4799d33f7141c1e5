/*
 * Computes a scale factor from a canvas's pixel size, and attaches itself to the Canvas on its own
 * object while enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(CanvasScaler, "Engine.UI.CanvasScaler", "Engine", Behaviour);

float CanvasScaler::FactorFor(const Rect& pixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Negated comparisons also catch NaN, and keep zero out of the divisions and logarithms below.
    if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f) || !(referenceResolution.x > 0.0f) ||
        !(referenceResolution.y > 0.0f))
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(pixels.width / referenceResolution.x);
    const float logHeight = std::log2(pixels.height / referenceResolution.y);
    // With 1600x600 pixels, an 800x600 reference and match 0.5, the logs are 1 and 0, giving
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaler(this);
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaler(nullptr);
}

} // namespace engine
