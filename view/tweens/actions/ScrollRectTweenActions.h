/*
 * Declares three actions that differ in which part of the normalised position they drive and so in
 * the type of their end value.
 */
#pragma once
// The object actions of a scroll rect: its normalised position.

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class ScrollRectHorizontalNormalizedPosTweenAction
    : public ATweenObjectActionOf<engine::ScrollRect, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::ScrollRect& target) const override;
};

// The Vector2 end must match what ScrollRectTweens::NormalizedPos takes; the one-direction actions
// beside it use a float.
class ScrollRectNormalizedPosTweenAction
    : public ATweenObjectActionOf<engine::ScrollRect, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::ScrollRect& target) const override;
};

// Has the same bundles as the horizontal action, so only the override tells the two apart.
class ScrollRectVerticalNormalizedPosTweenAction
    : public ATweenObjectActionOf<engine::ScrollRect, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::ScrollRect& target) const override;
};

} // namespace quarnis
