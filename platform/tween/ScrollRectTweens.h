#pragma once
// Ready-made tweens of a scroll rect's normalised position (both axes, or one), with the scroll rect as
// target; they move its content as setting the position does. Throw std::invalid_argument without a
// scroll rect.

#include "platform/tween/Tween.h"

#include "engine/math/Vector2.h"

namespace engine {
class ScrollRect;
}

namespace platform::tween {

struct ScrollRectTweens {
    static Tween NormalizedPos(engine::ScrollRect* scroll, engine::Vector2 end, float duration, bool snapping = false);
    static Tween HorizontalNormalizedPos(engine::ScrollRect* scroll, float end, float duration, bool snapping = false);
    static Tween VerticalNormalizedPos(engine::ScrollRect* scroll, float end, float duration, bool snapping = false);
};

} // namespace platform::tween
