/*
 * Declares the move and jump actions in two families. Those in world space list
 * PositionTargetFields, which adds the target type and the target transform beside the stored end
 * value. The local ones leave it out and can only go to a stored value. Within each family the end
 * is a Vector3 for whole positions and a float for a single axis.
 */
#pragma once
// The object actions that move a transform, to a value or (with `_TargetType` Transform) to where another
// transform is when the tween is built.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// Combines the target choice, the stored end, the jump settings and the snapping flag, which makes
// it the action with the most bundles here.
class TransformJumpTweenAction
    : public ATweenObjectActionOf<engine::Transform, PositionTargetFields, EndValueField<engine::Vector3>, JumpFields,
                                  SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// Without PositionTargetFields there is no target to read, so the override cannot use EndPosition.
class TransformLocalJumpTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, JumpFields, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformLocalMoveTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// The float end is a local x; the override passes it on as it is.
class TransformLocalMoveXTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformLocalMoveYTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformLocalMoveZTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// Both the stored end and the target are kept in the action, and _TargetType decides which of them
// counts when the tween is built.
class TransformMoveTweenAction : public ATweenObjectActionOf<engine::Transform, PositionTargetFields,
                                                             EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// The stored end is a float, but the target is a whole transform, so the override takes just its
// x.
class TransformMoveXTweenAction
    : public ATweenObjectActionOf<engine::Transform, PositionTargetFields, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformMoveYTweenAction
    : public ATweenObjectActionOf<engine::Transform, PositionTargetFields, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// Shares its bundles with the x and y versions; the axis is fixed in the override and is not part
// of the data.
class TransformMoveZTweenAction
    : public ATweenObjectActionOf<engine::Transform, PositionTargetFields, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

} // namespace quarnis
