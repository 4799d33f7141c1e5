/*
 * Declares the layout element actions over one shared set of field classes, a Vector2 end value
 * and a snapping flag. They hold no data of their own, and the GetTween override alone chooses
 * which size is tweened.
 */
#pragma once
// The object actions of a layout element: its flexible, minimum and preferred sizes.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// With a Vector2 end value both axes change in one tween, and these fields offer no way to leave
// one axis out.
class LayoutElementFlexibleSizeTweenAction
    : public ATweenObjectActionOf<engine::LayoutElement, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::LayoutElement& target) const override;
};

class LayoutElementMinSizeTweenAction
    : public ATweenObjectActionOf<engine::LayoutElement, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::LayoutElement& target) const override;
};

class LayoutElementPreferredSizeTweenAction
    : public ATweenObjectActionOf<engine::LayoutElement, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::LayoutElement& target) const override;
};

} // namespace quarnis
