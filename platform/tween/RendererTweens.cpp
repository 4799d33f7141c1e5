/*
 * Connects sprite, line and trail renderers to the tween builders. Sprite colours go through the
 * shared colour helpers, while the line and the trail each pack a pair of values into one tween,
 * so that both halves share one duration and one ease.
 */
#include "platform/tween/RendererTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace platform::tween {
namespace {

using detail::PropertyTween;
using engine::LineRenderer;
using engine::SpriteRenderer;
using engine::TrailRenderer;
using engine::Vector2;

} // namespace

// Overload resolution on the renderer's type separates this from the line's Color, which also
// takes a start pair.
Tween RendererTweens::Color(SpriteRenderer* renderer, engine::Color end, float duration) {
    return detail::ColorProperty(renderer, end, duration);
}

Tween RendererTweens::BlendableColor(engine::SpriteRenderer* renderer, engine::Color end, float duration) {
    return detail::BlendableColorProperty(renderer, end, duration);
}

Tween RendererTweens::Fade(SpriteRenderer* renderer, float endAlpha, float duration) {
    return detail::FadeProperty(renderer, endAlpha, duration);
}

Tween RendererTweens::Color(LineRenderer* line, engine::Color startA, engine::Color startB, engine::Color endA,
                            engine::Color endB, float duration) {
    // Checked here because this method does not pass through PropertyTween.
    const engine::Ref<LineRenderer> ref = detail::RequireObject(line);
    // A progress from 0 to 1 carries both colours: the pair starts from the colours given, not the line's.
    return Tweens::To<float>([] { return 0.0f; },
                             [ref, startA, startB, endA, endB](float p) {
                                 // Unclamped, so an ease that overshoots carries the colours past
                                 // their end values: red from 0 to 0.5 at p = 1.1 gives 0.55.
                                 ref->SetStartColor(engine::Color::LerpUnclamped(startA, endA, p));
                                 ref->SetEndColor(engine::Color::LerpUnclamped(startB, endB, p));
                             },
                             1.0f, duration)
        .SetTarget(line);
}

Tween RendererTweens::Time(TrailRenderer* trail, float end, float duration) {
    return PropertyTween<float>(
        trail, [](TrailRenderer& t) { return t.GetTime(); }, [](TrailRenderer& t, float v) { t.SetTime(v); }, end,
        duration);
}

// x carries the start width and y the end width; getter, setter and end value must agree on that
// order.
Tween RendererTweens::Resize(TrailRenderer* trail, float toStartWidth, float toEndWidth, float duration) {
    return PropertyTween<Vector2>(
        trail,
        [](TrailRenderer& t) {
            return Vector2{t.StartWidth(), t.EndWidth()};
        },
        [](TrailRenderer& t, Vector2 v) {
            // Both widths are written in the same step, so they stay in step with each other.
            t.SetStartWidth(v.x);
            t.SetEndWidth(v.y);
        },
        Vector2{toStartWidth, toEndWidth}, duration);
}

} // namespace platform::tween
