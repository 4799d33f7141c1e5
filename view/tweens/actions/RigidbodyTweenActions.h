/*
 * Declares the 3D counterparts of the 2D body actions, plus a look-at. Each class only chooses its
 * field bundles and overrides GetTween; the bundles hold the data and the override turns it into a
 * tween. GetTween takes the body by reference, so the overrides make no null check, and it is
 * const, so building a tween leaves the action's fields as they were.
 */
#pragma once
// The object actions of a 3D rigid body: kinematic moves, jumps, turns and look-at.

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class RigidbodyJumpTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<engine::Vector3>, JumpFields, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

// LookAtFields brings the axis constraint and the up vector; the end value is what the body turns
// to face, not a rotation.
class RigidbodyLookAtTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<engine::Vector3>, LookAtFields> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

class RigidbodyMoveTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

// The end is one float for x; y and z are not stored, as they are taken from the body while the
// tween runs.
class RigidbodyMoveXTweenAction : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

class RigidbodyMoveYTweenAction : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

class RigidbodyMoveZTweenAction : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

// RotateModeField holds the stored mode, which GetTween checks before use. The end is a Vector3
// and not a Quaternion.
class RigidbodyRotateTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody, EndValueField<engine::Vector3>, RotateModeField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;
};

} // namespace quarnis
