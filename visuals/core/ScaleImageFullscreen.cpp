/*
 * Fits an image to the screen by sizing its rectangle, scaling it against the canvas scaler's
 * factors and then moving it to cancel the shift. Awake must fetch the image before Refresh can do
 * anything; without an image, rectangle or scaler values, Refresh changes nothing.
 */
#include "visuals/core/ScaleImageFullscreen.h"

#include "visuals/core/CanvasScalerCustom.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScaleImageFullscreen, "Lumetra.ScaleImageFullscreen", "Lumetra", engine::ScriptBehaviour);

void ScaleImageFullscreen::Awake() {
    m_Image = GetComponent<engine::Image>();
    Refresh();
}

void ScaleImageFullscreen::Update() {
    if (AutoUpdate) Refresh();
}

void ScaleImageFullscreen::Refresh() {
    engine::Image* image = m_Image.Get();
    if (image == nullptr) return;
    engine::RectTransform* rect = image->GetRectTransform();
    if (rect == nullptr) return;
    CanvasScalerCustom::Values scaler;
    if (!CanvasScalerCustom::TryGetInstanceValues(scaler, _warned, *this)) return;
    const float x = scaler.scaleX;
    const float y = scaler.scaleY;
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());

    image->SetNativeSize();
    if (const auto& sprite = image->GetSprite()) {
        const engine::Rect native = sprite->GetRect();
        rect->SetSizeDelta({native.width, native.height});
        const float usable = EnabledCanvasShift ? h - scaler.shiftYBottom - scaler.shiftYTop : h;
        // Dividing by the canvas factor cancels it: a 960 wide sprite on a 1920 wide screen with
        // factor 2 gets scale 1.
        rect->SetLocalScale({w / native.width / x, usable / native.height / y, 1.0f});
    } else {
        rect->SetSizeDelta({w / x, h / y});
        // Here the size does the stretching, so a scale left from an earlier sprite must go.
        rect->SetLocalScale(engine::Vector3::One());
    }
    // Moves the centre by half the difference of the reserves: bottom 100, top 40, shiftY 0 and
    // scaleY 2 give 25 - 10 = 15 upwards.
    const float shift = EnabledCanvasShift
                            ? scaler.shiftYBottom * 0.5f / y - scaler.shiftY / y - scaler.shiftYTop * 0.5f / y
                            : -scaler.shiftY / y;
    rect->SetLocalPosition({0.0f, shift, 0.0f});
}

} // namespace quarnis
