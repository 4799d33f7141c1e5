/*
 * Declares five rotation actions that differ in the field groups they inherit and in the tween
 * their GetTween override builds. The type given to EndValueField selects the form of the end
 * rotation: a Quaternion stands alone, while a Vector3 of angles is paired with RotateModeField.
 */
#pragma once
// The object actions that turn a transform: to Euler angles or a quaternion, or to look at a point.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class TransformLocalRotateQuaternionTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Quaternion>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformLocalRotateTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, RotateModeField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// Has no EndValueField: the goal comes from PositionTargetFields and TowardsField, and
// LookAtFields adds the axis constraint and the up vector.
class TransformLookAtTweenAction
    : public ATweenObjectActionOf<engine::Transform, PositionTargetFields, TowardsField, LookAtFields> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformRotateQuaternionTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Quaternion>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// Shares its field groups with TransformLocalRotateTweenAction, so a change to either group
// affects both actions.
class TransformRotateTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, RotateModeField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

} // namespace quarnis
