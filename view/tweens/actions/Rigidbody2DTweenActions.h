/*
 * Declares the actions as pairings of a 2D body with the field bundles its tween needs, listed as
 * template arguments of ATweenObjectActionOf. The bundles supply the members that the GetTween
 * overrides read, such as _EndValue and _Snapping, so dropping one here breaks the matching
 * override.
 */
#pragma once
// The object actions of a 2D rigid body: kinematic moves, jumps and turns.

#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// JumpFields adds the power and the number of jumps; the end stays a Vector2, and z is filled in
// when the tween is built.
class Rigidbody2DJumpTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody2D, EndValueField<engine::Vector2>, JumpFields, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;
};

class Rigidbody2DMoveTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody2D, EndValueField<engine::Vector2>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;
};

class Rigidbody2DMoveXTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody2D, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;
};

class Rigidbody2DMoveYTweenAction
    : public ATweenObjectActionOf<engine::Rigidbody2D, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;
};

// It has no SnappingField, unlike the moves, so the turn cannot be set to snap.
class Rigidbody2DRotateTweenAction : public ATweenObjectActionOf<engine::Rigidbody2D, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;
};

} // namespace quarnis
