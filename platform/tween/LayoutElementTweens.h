#pragma once
// Ready-made tweens of a layout element's sizes, width and height together, with the element as
// target. A size that is not set (-1) tweens from -1 like any other number. Throw std::invalid_argument
// without an element.

#include "platform/tween/Tween.h"

#include "engine/math/Vector2.h"

namespace engine {
class LayoutElement;
}

namespace platform::tween {

struct LayoutElementTweens {
    static Tween FlexibleSize(engine::LayoutElement* element, engine::Vector2 end, float duration,
                              bool snapping = false);
    static Tween MinSize(engine::LayoutElement* element, engine::Vector2 end, float duration, bool snapping = false);
    static Tween PreferredSize(engine::LayoutElement* element, engine::Vector2 end, float duration,
                               bool snapping = false);
};

} // namespace platform::tween
