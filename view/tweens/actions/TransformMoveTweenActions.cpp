/*
 * Builds the tweens that move a transform, in world or local space. The world-space actions first
 * work out their end through EndPosition or EndAxis, which choose between the stored value and
 * another transform. If that gives nothing, they return a default-constructed Tween and start no
 * move, so a caller has to cope with an empty result. The local actions have no such choice and
 * pass their stored end straight on.
 */
#include "view/tweens/actions/TransformMoveTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/TransformTweens.h"
#include "view/tweens/PositionTarget.h"

#include <optional>

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformJumpTweenAction, "Vanto.Tweens.TransformJumpTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalJumpTweenAction, "Vanto.Tweens.TransformLocalJumpTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalMoveTweenAction, "Vanto.Tweens.TransformLocalMoveTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalMoveXTweenAction, "Vanto.Tweens.TransformLocalMoveXTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalMoveYTweenAction, "Vanto.Tweens.TransformLocalMoveYTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalMoveZTweenAction, "Vanto.Tweens.TransformLocalMoveZTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformMoveTweenAction, "Vanto.Tweens.TransformMoveTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformMoveXTweenAction, "Vanto.Tweens.TransformMoveXTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformMoveYTweenAction, "Vanto.Tweens.TransformMoveYTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformMoveZTweenAction, "Vanto.Tweens.TransformMoveZTweenAction", "Vanto", ATweenObjectAction);

platform::tween::Tween TransformJumpTweenAction::GetTween(engine::Transform& t) const {
    // The end is worked out once, here, so a target that moves later does not bend the jump.
    const std::optional<engine::Vector3> end = EndPosition(_TargetType, _EndValue, _Target);
    // Stops before the optional is read, as dereferencing an empty one is undefined.
    if (!end) return {};
    return platform::tween::TransformTweens::Jump(&t, *end, _JumpPower, _NumJumps, _Duration, _Snapping);
}

// The end is in the transform's local space and comes only from _EndValue, so there is no empty
// case to handle.
platform::tween::Tween TransformLocalJumpTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::LocalJump(&t, _EndValue, _JumpPower, _NumJumps, _Duration, _Snapping);
}

platform::tween::Tween TransformLocalMoveTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::LocalMove(&t, _EndValue, _Duration, _Snapping);
}

// Local single-axis moves use the library's own call for the axis, so nothing here reads or
// rewrites the other two components.
platform::tween::Tween TransformLocalMoveXTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::LocalMoveX(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween TransformLocalMoveYTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::LocalMoveY(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween TransformLocalMoveZTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::LocalMoveZ(&t, _EndValue, _Duration, _Snapping);
}

// Same steps as the world-space jump: find the end, give up if there is none, then build.
platform::tween::Tween TransformMoveTweenAction::GetTween(engine::Transform& t) const {
    const std::optional<engine::Vector3> end = EndPosition(_TargetType, _EndValue, _Target);
    if (!end) return {};
    return platform::tween::TransformTweens::Move(&t, *end, _Duration, _Snapping);
}

platform::tween::Tween TransformMoveXTweenAction::GetTween(engine::Transform& t) const {
    // The last argument picks the component and must match the MoveX call below: with a target
    // transform at (4, 7, 1), index 0 gives 4.
    const std::optional<float> end = EndAxis(_TargetType, _EndValue, _Target, 0);
    // This tests whether a value is present, not whether it is nonzero, so an end of 0 still
    // builds a tween.
    if (!end) return {};
    return platform::tween::TransformTweens::MoveX(&t, *end, _Duration, _Snapping);
}

platform::tween::Tween TransformMoveYTweenAction::GetTween(engine::Transform& t) const {
    // Index 1 is y, paired with MoveY; with the target at (4, 7, 1) the end is 7.
    const std::optional<float> end = EndAxis(_TargetType, _EndValue, _Target, 1);
    if (!end) return {};
    return platform::tween::TransformTweens::MoveY(&t, *end, _Duration, _Snapping);
}

platform::tween::Tween TransformMoveZTweenAction::GetTween(engine::Transform& t) const {
    // Index 2 is z, paired with MoveZ; with the target at (4, 7, 1) the end is 1.
    const std::optional<float> end = EndAxis(_TargetType, _EndValue, _Target, 2);
    if (!end) return {};
    return platform::tween::TransformTweens::MoveZ(&t, *end, _Duration, _Snapping);
}

} // namespace quarnis
