/*
 * Declares six actions whose settings come entirely from the field groups named as template
 * arguments, so each class adds nothing but its GetTween override. Punches take PunchFields and
 * shakes take ShakeFields, and the two position actions add SnappingField. A setting that several
 * actions need belongs in a field group rather than in one class.
 */
#pragma once
// The object actions that punch or shake a transform's position, rotation or scale.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// The punch is a Vector3, so each axis can have its own amount, unlike the single strength of the
// shakes.
class TransformPunchPositionTweenAction
    : public ATweenObjectActionOf<engine::Transform, PunchFields<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformPunchRotationTweenAction : public ATweenObjectActionOf<engine::Transform, PunchFields<engine::Vector3>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformPunchScaleTweenAction : public ATweenObjectActionOf<engine::Transform, PunchFields<engine::Vector3>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// SnappingField supplies the _Snapping value that the rotation and scale shakes do without.
class TransformShakePositionTweenAction : public ATweenObjectActionOf<engine::Transform, ShakeFields, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformShakeRotationTweenAction : public ATweenObjectActionOf<engine::Transform, ShakeFields> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformShakeScaleTweenAction : public ATweenObjectActionOf<engine::Transform, ShakeFields> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

} // namespace quarnis
