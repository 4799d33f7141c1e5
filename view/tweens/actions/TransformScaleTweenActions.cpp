/*
 * Builds scale tweens for a transform, either for the whole vector or for one axis. Each GetTween
 * hands the transform, _EndValue and _Duration to the matching TransformTweens call and returns
 * its tween without keeping it.
 */
#include "view/tweens/actions/TransformScaleTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformScaleTweenAction, "Vanto.Tweens.TransformScaleTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformScaleXTweenAction, "Vanto.Tweens.TransformScaleXTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformScaleYTweenAction, "Vanto.Tweens.TransformScaleYTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TransformScaleZTweenAction, "Vanto.Tweens.TransformScaleZTweenAction", "Vanto",
                     ATweenObjectAction);

// _EndValue is a Vector3 here, so the three axes can end at different values.
platform::tween::Tween TransformScaleTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::Scale(&t, _EndValue, _Duration);
}

// _EndValue is a plain float here: a value of 2 is passed on as 2, not as (2, 2, 2).
platform::tween::Tween TransformScaleXTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::ScaleX(&t, _EndValue, _Duration);
}

platform::tween::Tween TransformScaleYTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::ScaleY(&t, _EndValue, _Duration);
}

platform::tween::Tween TransformScaleZTweenAction::GetTween(engine::Transform& t) const {
    return platform::tween::TransformTweens::ScaleZ(&t, _EndValue, _Duration);
}

} // namespace quarnis
