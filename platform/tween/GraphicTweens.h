#pragma once
// Ready-made tweens of UI graphics (images, texts and rich-text labels among them): the colour, the
// alpha alone, and an image's fill amount; each with its graphic as target. Throw std::invalid_argument
// without one.

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"

namespace engine {
class Graphic;
class Image;
} // namespace engine

namespace platform::tween {

struct GraphicTweens {
    static Tween Color(engine::Graphic* graphic, engine::Color end, float duration);
    // Blendable: adds its change to the colour as it is, so several can run at once.
    static Tween BlendableColor(engine::Graphic* graphic, engine::Color end, float duration);
    // The alpha only; red, green and blue stay as they are.
    static Tween Fade(engine::Graphic* graphic, float endAlpha, float duration);
    // The image keeps its fill within [0, 1], so an ease that overshoots stops at the ends.
    static Tween FillAmount(engine::Image* image, float end, float duration);
};

} // namespace platform::tween
