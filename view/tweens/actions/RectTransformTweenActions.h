/*
 * Declares the rect transform actions, each built by listing field classes after
 * engine::RectTransform in ATweenObjectActionOf. The list mirrors the arguments its GetTween
 * override needs, so adding or removing a field class has to go together with a change to that
 * override. The classes themselves declare no data.
 */
#pragma once
// The object actions of a rect transform: anchored position, anchors, size, pivot, and its jump, punch and shake.

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// SnappingField is a separate field class so that it can be combined with any kind of value; here
// it joins a Vector2 end value.
class RectTransformAnchorMaxTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

class RectTransformAnchorMinTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

class RectTransformAnchorPosTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

// Uses EndXValueField, which supplies a value for one axis, so the action has no target for the
// vertical position.
class RectTransformAnchorPosXTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndXValueField, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

class RectTransformAnchorPosYTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndYValueField, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

// Combines three field classes: where to land, how to jump, and whether to snap.
class RectTransformJumpAnchorPosTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndValueField<engine::Vector2>, JumpFields, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

// Carries no SnappingField, because the pivot factory is called without a snapping argument.
class RectTransformPivotTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndValueField<engine::Vector2>> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

// Takes a float where the two-axis pivot action takes a Vector2, since only one component is
// tweened.
class RectTransformPivotXTweenAction : public ATweenObjectActionOf<engine::RectTransform, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

class RectTransformPivotYTweenAction : public ATweenObjectActionOf<engine::RectTransform, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

// PunchFields is a template on the vector type, and Vector2 matches the two axes of an anchored
// position. There is no end value.
class RectTransformPunchAnchorPosTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, PunchFields<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

// ShakeFields is the class the camera shakes use too. It holds a single strength, which the
// override widens to a Vector2.
class RectTransformShakeAnchorPosTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, ShakeFields, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

class RectTransformSizeDeltaTweenAction
    : public ATweenObjectActionOf<engine::RectTransform, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;
};

} // namespace quarnis
