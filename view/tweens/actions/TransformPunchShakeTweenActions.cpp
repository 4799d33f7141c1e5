/*
 * Turns the values stored in six tween actions into punch and shake tweens on a transform. Each
 * GetTween passes the address of the transform it is given, together with its own fields, to one
 * TransformTweens call and returns the resulting tween. The methods are const and keep no
 * reference to the tween, so whoever calls GetTween holds the only handle returned here.
 */
#include "view/tweens/actions/TransformPunchShakeTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

// The registered base is ATweenObjectAction, while the class itself is declared on the
// ATweenObjectActionOf template.
ENGINE_REGISTER_TYPE(TransformPunchPositionTweenAction, "Vanto.Tweens.TransformPunchPositionTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformPunchRotationTweenAction, "Vanto.Tweens.TransformPunchRotationTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformPunchScaleTweenAction, "Vanto.Tweens.TransformPunchScaleTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformShakePositionTweenAction, "Vanto.Tweens.TransformShakePositionTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformShakeRotationTweenAction, "Vanto.Tweens.TransformShakeRotationTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformShakeScaleTweenAction, "Vanto.Tweens.TransformShakeScaleTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween TransformPunchPositionTweenAction::GetTween(engine::Transform& t) const {
    // The punch vector comes before the duration here, whereas the shake calls take the duration
    // first. Only the position variants pass _Snapping.
    return platform::tween::TransformTweens::PunchPosition(&t, _Punch, _Duration, _Vibrato, _Elasticity, _Snapping);
}

platform::tween::Tween TransformPunchRotationTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::PunchRotation(&t, _Punch, _Duration, _Vibrato, _Elasticity);
}

platform::tween::Tween TransformPunchScaleTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::PunchScale(&t, _Punch, _Duration, _Vibrato, _Elasticity);
}

platform::tween::Tween TransformShakePositionTweenAction::GetTween(engine::Transform& t) const {
    // One scalar strength is spread over the three axes: a _Strength of 0.5 is passed as (0.5,
    // 0.5, 0.5). _Snapping and _FadeOut are adjacent at the end, so keep their order when editing.
    return platform::tween::TransformTweens::ShakePosition(
        &t, _Duration, engine::Vector3(_Strength, _Strength, _Strength), _Vibrato, _Randomness, _Snapping, _FadeOut);
}

platform::tween::Tween TransformShakeRotationTweenAction::GetTween(engine::Transform& t) const {
    // The strength is uniform here too, and there is no snapping argument, so _FadeOut directly
    // follows _Randomness.
    return platform::tween::TransformTweens::ShakeRotation(
        &t, _Duration, engine::Vector3(_Strength, _Strength, _Strength), _Vibrato, _Randomness, _FadeOut);
}

platform::tween::Tween TransformShakeScaleTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::ShakeScale(&t, _Duration, engine::Vector3(_Strength, _Strength, _Strength),
                                                        _Vibrato, _Randomness, _FadeOut);
}

} // namespace quarnis
