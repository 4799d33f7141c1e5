/*
 * Builds the tweens that turn a transform, from stored end values or from a point to look at. The
 * quaternion actions pass their fields straight on, while the Euler and look-at actions first put
 * their stored enum through CheckedEnum with its count and field name. Looking at a point has one
 * more step, because the point must be resolved first and may be missing.
 */
#include "view/tweens/actions/TransformRotateTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Quaternion.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TransformTweens.h"
#include "view/tweens/OutOfRange.h"
#include "view/tweens/PositionTarget.h"

#include <optional>

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformLocalRotateQuaternionTweenAction,
                     "Vanto.Tweens.TransformLocalRotateQuaternionTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLocalRotateTweenAction, "Vanto.Tweens.TransformLocalRotateTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformLookAtTweenAction, "Vanto.Tweens.TransformLookAtTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformRotateQuaternionTweenAction, "Vanto.Tweens.TransformRotateQuaternionTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformRotateTweenAction, "Vanto.Tweens.TransformRotateTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween TransformLocalRotateQuaternionTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::LocalRotateQuaternion(&t, _EndValue, _Duration);
}

platform::tween::Tween TransformLocalRotateTweenAction::GetTween(engine::Transform& t) const {
    // _RotateMode is stored data, so it goes through CheckedEnum before use; the string must match
    // the field's name to identify it.
    return platform::tween::TransformTweens::LocalRotate(
        &t, _EndValue, _Duration, CheckedEnum(_RotateMode, platform::tween::kRotateModeCount, "_RotateMode"));
}

platform::tween::Tween TransformLookAtTweenAction::GetTween(engine::Transform& t) const {
    // _TargetType decides how _Towards and _Target are used to find the point, and the result is
    // empty when there is none.
    const std::optional<engine::Vector3> towards = EndPosition(_TargetType, _Towards, _Target);
    // Without a point a default-constructed Tween is returned, so callers must accept one that
    // animates nothing. This return comes before the enum check, so _AxisConstraint is not
    // examined in that case.
    if (!towards) return {};
    return platform::tween::TransformTweens::LookAt(
        &t, *towards, _Duration, CheckedEnum(_AxisConstraint, platform::tween::kAxisConstraintCount, "_AxisConstraint"),
        _UpVector);
}

platform::tween::Tween TransformRotateQuaternionTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::RotateQuaternion(&t, _EndValue, _Duration);
}

platform::tween::Tween TransformRotateTweenAction::GetTween(engine::Transform& t) const {
    // Takes the same fields and the same check as the local variant; only the TransformTweens call
    // differs.
    return platform::tween::TransformTweens::Rotate(
        &t, _EndValue, _Duration, CheckedEnum(_RotateMode, platform::tween::kRotateModeCount, "_RotateMode"));
}

} // namespace quarnis
