/*
 * Tweens a layout element's flexible, minimum or preferred size as one Vector2, though the element
 * stores width and height behind separate accessors. Each public method only picks four member
 * functions for SizeTween, which joins them into a single getter and setter pair.
 */
#include "platform/tween/LayoutElementTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/LayoutElement.h"

namespace platform::tween {
namespace {

using engine::LayoutElement;
using engine::Vector2;

// One of the element's sizes, by its width's and height's getters and setters.
template <auto Width, auto Height, auto SetWidth, auto SetHeight>
Tween SizeTween(LayoutElement* element, Vector2 end, float duration, bool snapping) {
    // The accessors are template arguments, fixed at compile time, so the lambdas need no
    // captures.
    return detail::PropertyTween<Vector2>(
        element,
        [](LayoutElement& e) {
            return Vector2{(e.*Width)(), (e.*Height)()};
        },
        [](LayoutElement& e, Vector2 v) {
            (e.*SetWidth)(v.x);
            (e.*SetHeight)(v.y);
        },
        end, duration, snapping);
}

} // namespace

// The order is width getter, height getter, width setter, height setter; swapping two getters
// would still compile but exchange the axes. Each accessor must have a single overload, or its
// address could not be deduced.
Tween LayoutElementTweens::FlexibleSize(LayoutElement* element, Vector2 end, float duration, bool snapping) {
    return SizeTween<&LayoutElement::FlexibleWidth, &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleWidth,
                     &LayoutElement::SetFlexibleHeight>(element, end, duration, snapping);
}

Tween LayoutElementTweens::MinSize(LayoutElement* element, Vector2 end, float duration, bool snapping) {
    return SizeTween<&LayoutElement::MinWidth, &LayoutElement::MinHeight, &LayoutElement::SetMinWidth,
                     &LayoutElement::SetMinHeight>(element, end, duration, snapping);
}

Tween LayoutElementTweens::PreferredSize(LayoutElement* element, Vector2 end, float duration, bool snapping) {
    return SizeTween<&LayoutElement::PreferredWidth, &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredWidth,
                     &LayoutElement::SetPreferredHeight>(element, end, duration, snapping);
}

} // namespace platform::tween
