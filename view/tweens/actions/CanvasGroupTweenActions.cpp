/*
 * Builds the tween that fades a canvas group, handing its address, the end value and the duration
 * to CanvasGroupTweens::Fade.
 */
#include "view/tweens/actions/CanvasGroupTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/CanvasGroupTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasGroupFadeTweenAction, "Vanto.Tweens.CanvasGroupFadeTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween CanvasGroupFadeTweenAction::GetTween(engine::CanvasGroup& t) const {
    return platform::tween::CanvasGroupTweens::Fade(&t, _EndValue, _Duration);
}

} // namespace quarnis
