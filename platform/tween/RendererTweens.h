#pragma once
// Ready-made tweens of the 2D renderers: a sprite renderer's colour and alpha, a line's two colours,
// a trail's time and widths; each with its renderer as target. Throw std::invalid_argument without one.

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine

namespace platform::tween {

struct RendererTweens {
    static Tween Color(engine::SpriteRenderer* renderer, engine::Color end, float duration);
    // Blendable: adds its change to the colour as it is, so several can run at once.
    static Tween BlendableColor(engine::SpriteRenderer* renderer, engine::Color end, float duration);
    // The alpha only; red, green and blue stay as they are.
    static Tween Fade(engine::SpriteRenderer* renderer, float endAlpha, float duration);
    // The line's start and end colours, from the pair (startA, startB) to the pair (endA, endB).
    static Tween Color(engine::LineRenderer* line, engine::Color startA, engine::Color startB, engine::Color endA,
                       engine::Color endB, float duration);
    static Tween Time(engine::TrailRenderer* trail, float end, float duration);
    // The start and end widths together.
    static Tween Resize(engine::TrailRenderer* trail, float toStartWidth, float toEndWidth, float duration);
};

} // namespace platform::tween
