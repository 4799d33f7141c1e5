/*
 * Builds the blendable tweens of a transform, whose amounts add up when several run at once. Each
 * GetTween is one call to TransformTweens with the action's fields. The class name is not a sure
 * guide to the call: three types run another tween than they are named for, so read the method
 * body before changing or reusing one.
 */
#include "view/tweens/actions/TransformBlendableTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TransformTweens.h"
#include "view/tweens/OutOfRange.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformBlendableLocalMoveByTweenAction, "Vanto.Tweens.TransformBlendableLocalMoveByTweenAction",
                     "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformBlendableLocalRotateByTweenAction,
                     "Vanto.Tweens.TransformBlendableLocalRotateByTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformBlendableMoveByTweenAction, "Vanto.Tweens.TransformBlendableMoveByTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformBlendableRotateByTweenAction, "Vanto.Tweens.TransformBlendableRotateByTweenAction",
                     "Vanto", ATweenObjectAction);
// The registered name follows the class name and not the behaviour, so data that names this type
// gets a local move.
ENGINE_REGISTER_TYPE(TransformBlendableScaleByTweenAction, "Vanto.Tweens.TransformBlendableScaleByTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalPathTweenAction, "Vanto.Tweens.TransformLocalPathTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformPathTweenAction, "Vanto.Tweens.TransformPathTweenAction", "Vanto", ATweenObjectAction);

// _EndValue is an amount to move by, not a place to reach: with (2, 0, 0) here and (0, 3, 0) in a
// second such action, the two together shift the transform by (2, 3, 0).
platform::tween::Tween TransformBlendableLocalMoveByTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::BlendableLocalMoveBy(&t, _EndValue, _Duration, _Snapping);
}

// The rotations read _ByValue where the moves read _EndValue, though both are amounts to add. The
// mode is checked before the tween is built.
platform::tween::Tween TransformBlendableLocalRotateByTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::BlendableLocalRotateBy(
        &t, _ByValue, _Duration, CheckedEnum(_RotateMode, platform::tween::kRotateModeCount, "_RotateMode"));
}

platform::tween::Tween TransformBlendableMoveByTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::BlendableMoveBy(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween TransformBlendableRotateByTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::BlendableRotateBy(
        &t, _ByValue, _Duration, CheckedEnum(_RotateMode, platform::tween::kRotateModeCount, "_RotateMode"));
}

// Makes the same call with the same fields as TransformBlendableLocalMoveByTweenAction, so an
// _EndValue of (1, 0, 0) shifts x by 1 and leaves the scale alone.
platform::tween::Tween TransformBlendableScaleByTweenAction::GetTween(engine::Transform& t) const {
    // A blendable local move, whatever its name says: designer data relies on it.
    return platform::tween::TransformTweens::BlendableLocalMoveBy(&t, _EndValue, _Duration, _Snapping);
}

// No snapping is passed: the scale call takes none here, and the class has no SnappingField,
// unlike the two others whose names mislead.
platform::tween::Tween TransformLocalPathTweenAction::GetTween(engine::Transform& t) const {
    // A blendable scale, whatever its name says: designer data relies on it.
    return platform::tween::TransformTweens::BlendableScaleBy(&t, _EndValue, _Duration);
}

// There are no waypoints; _EndValue is the one offset that is added.
platform::tween::Tween TransformPathTweenAction::GetTween(engine::Transform& t) const {
    // A blendable local move, whatever its name says: designer data relies on it.
    return platform::tween::TransformTweens::BlendableLocalMoveBy(&t, _EndValue, _Duration, _Snapping);
}

} // namespace quarnis
