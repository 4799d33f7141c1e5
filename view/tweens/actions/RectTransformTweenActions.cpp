/*
 * Builds tweens for a rect transform by passing its address and the action's fields to the
 * RectTransformTweens factory for the property or effect. Plain moves, jumps, punches and shakes
 * each have their own argument order, so a call cannot be copied from one kind to another without
 * reordering. The methods are const and keep nothing in the action between calls.
 */
#include "view/tweens/actions/RectTransformTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/RectTransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectTransformAnchorMaxTweenAction, "Vanto.Tweens.RectTransformAnchorMaxTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformAnchorMinTweenAction, "Vanto.Tweens.RectTransformAnchorMinTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformAnchorPosTweenAction, "Vanto.Tweens.RectTransformAnchorPosTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformAnchorPosXTweenAction, "Vanto.Tweens.RectTransformAnchorPosXTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformAnchorPosYTweenAction, "Vanto.Tweens.RectTransformAnchorPosYTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformJumpAnchorPosTweenAction, "Vanto.Tweens.RectTransformJumpAnchorPosTweenAction",
                     "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformPivotTweenAction, "Vanto.Tweens.RectTransformPivotTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformPivotXTweenAction, "Vanto.Tweens.RectTransformPivotXTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformPivotYTweenAction, "Vanto.Tweens.RectTransformPivotYTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformPunchAnchorPosTweenAction, "Vanto.Tweens.RectTransformPunchAnchorPosTweenAction",
                     "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformShakeAnchorPosTweenAction, "Vanto.Tweens.RectTransformShakeAnchorPosTweenAction",
                     "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RectTransformSizeDeltaTweenAction, "Vanto.Tweens.RectTransformSizeDeltaTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween RectTransformAnchorMaxTweenAction::GetTween(engine::RectTransform& t) const {
    // Moves the maximum anchor alone; moving the minimum anchor too takes a
    // RectTransformAnchorMinTweenAction beside this one.
    return platform::tween::RectTransformTweens::AnchorMax(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween RectTransformAnchorMinTweenAction::GetTween(engine::RectTransform& t) const {
    return platform::tween::RectTransformTweens::AnchorMin(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween RectTransformAnchorPosTweenAction::GetTween(engine::RectTransform& t) const {
    return platform::tween::RectTransformTweens::AnchorPos(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween RectTransformAnchorPosXTweenAction::GetTween(engine::RectTransform& t) const {
    // The field is _EndXValue, not _EndValue. The Y action has its own _EndYValue, so neither
    // class can read the other axis's field by mistake.
    return platform::tween::RectTransformTweens::AnchorPosX(&t, _EndXValue, _Duration, _Snapping);
}

platform::tween::Tween RectTransformAnchorPosYTweenAction::GetTween(engine::RectTransform& t) const {
    return platform::tween::RectTransformTweens::AnchorPosY(&t, _EndYValue, _Duration, _Snapping);
}

platform::tween::Tween RectTransformJumpAnchorPosTweenAction::GetTween(engine::RectTransform& t) const {
    // The jump's power and count stand between the end value and the duration, where the plain
    // moves have the duration straight after the end value.
    return platform::tween::RectTransformTweens::JumpAnchorPos(&t, _EndValue, _JumpPower, _NumJumps, _Duration,
                                                               _Snapping);
}

platform::tween::Tween RectTransformPivotTweenAction::GetTween(engine::RectTransform& t) const {
    // The pivot calls take no snapping argument, which is why the three pivot actions are declared
    // without SnappingField.
    return platform::tween::RectTransformTweens::Pivot(&t, _EndValue, _Duration);
}

platform::tween::Tween RectTransformPivotXTweenAction::GetTween(engine::RectTransform& t) const {
    // Here _EndValue is a float, not a Vector2. PivotX and PivotY actions share the same field,
    // unlike the anchored-position pair, so swapping the two factories would still compile and
    // drive the wrong axis.
    return platform::tween::RectTransformTweens::PivotX(&t, _EndValue, _Duration);
}

platform::tween::Tween RectTransformPivotYTweenAction::GetTween(engine::RectTransform& t) const {
    return platform::tween::RectTransformTweens::PivotY(&t, _EndValue, _Duration);
}

platform::tween::Tween RectTransformPunchAnchorPosTweenAction::GetTween(engine::RectTransform& t) const {
    // _Punch is a Vector2, so each axis can have its own amount, for example (10, 0) for a purely
    // horizontal punch. The duration comes before _Vibrato and _Elasticity.
    return platform::tween::RectTransformTweens::PunchAnchorPos(&t, _Punch, _Duration, _Vibrato, _Elasticity,
                                                                _Snapping);
}

platform::tween::Tween RectTransformShakeAnchorPosTweenAction::GetTween(engine::RectTransform& t) const {
    // One strength fills both axes, so 10 becomes (10, 10); the camera shakes do the same with
    // three. _Snapping goes before _FadeOut here, whereas the other calls that take it put it
    // last.
    return platform::tween::RectTransformTweens::ShakeAnchorPos(&t, _Duration, engine::Vector2(_Strength, _Strength),
                                                                _Vibrato, _Randomness, _Snapping, _FadeOut);
}

platform::tween::Tween RectTransformSizeDeltaTweenAction::GetTween(engine::RectTransform& t) const {
    // Follows the plain order again: end value, duration, snapping.
    return platform::tween::RectTransformTweens::SizeDelta(&t, _EndValue, _Duration, _Snapping);
}

} // namespace quarnis
