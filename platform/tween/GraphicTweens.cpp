/*
 * Forwards each graphic tween to a shared helper that builds it; colour, blendable colour and fade
 * use ready-made helpers, while the fill amount supplies its own getter and setter.
 */
#include "platform/tween/GraphicTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace platform::tween {

Tween GraphicTweens::Color(engine::Graphic* graphic, engine::Color end, float duration) {
    return detail::ColorProperty(graphic, end, duration);
}

Tween GraphicTweens::BlendableColor(engine::Graphic* graphic, engine::Color end, float duration) {
    return detail::BlendableColorProperty(graphic, end, duration);
}

Tween GraphicTweens::Fade(engine::Graphic* graphic, float endAlpha, float duration) {
    return detail::FadeProperty(graphic, endAlpha, duration);
}

// Takes an Image rather than a Graphic because the accessors below call the image's own fill
// methods.
Tween GraphicTweens::FillAmount(engine::Image* image, float end, float duration) {
    return detail::PropertyTween<float>(
        image, [](engine::Image& i) { return i.FillAmount(); }, [](engine::Image& i, float v) { i.SetFillAmount(v); },
        end, duration);
}

} // namespace platform::tween
