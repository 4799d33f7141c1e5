/*
 * Builds the tweens for a scroll rect's normalised position by handing the action's fields
 * straight to ScrollRectTweens. No accessors are written here and no target is set, as the library
 * call gets the scroll rect itself.
 */
#include "view/tweens/actions/ScrollRectTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/ScrollRectTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScrollRectHorizontalNormalizedPosTweenAction,
                     "Vanto.Tweens.ScrollRectHorizontalNormalizedPosTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(ScrollRectNormalizedPosTweenAction, "Vanto.Tweens.ScrollRectNormalizedPosTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(ScrollRectVerticalNormalizedPosTweenAction,
                     "Vanto.Tweens.ScrollRectVerticalNormalizedPosTweenAction", "Vanto", ATweenObjectAction);

// The end is a single float for the horizontal part; the vertical part has an action of its own.
platform::tween::Tween ScrollRectHorizontalNormalizedPosTweenAction::GetTween(engine::ScrollRect& t) const {
    return platform::tween::ScrollRectTweens::HorizontalNormalizedPos(&t, _EndValue, _Duration, _Snapping);
}

// Takes a Vector2 end, so one tween covers both directions with one duration and one snapping
// flag.
platform::tween::Tween ScrollRectNormalizedPosTweenAction::GetTween(engine::ScrollRect& t) const {
    return platform::tween::ScrollRectTweens::NormalizedPos(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween ScrollRectVerticalNormalizedPosTweenAction::GetTween(engine::ScrollRect& t) const {
    return platform::tween::ScrollRectTweens::VerticalNormalizedPos(&t, _EndValue, _Duration, _Snapping);
}

} // namespace quarnis
