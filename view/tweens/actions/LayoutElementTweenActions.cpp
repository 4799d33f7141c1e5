/*
 * Builds tweens for the sizes of a layout element. Each method passes the element's address, a
 * Vector2 end value, the duration and the snapping flag to the LayoutElementTweens factory for its
 * size.
 */
#include "view/tweens/actions/LayoutElementTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/LayoutElementTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LayoutElementFlexibleSizeTweenAction, "Vanto.Tweens.LayoutElementFlexibleSizeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(LayoutElementMinSizeTweenAction, "Vanto.Tweens.LayoutElementMinSizeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(LayoutElementPreferredSizeTweenAction, "Vanto.Tweens.LayoutElementPreferredSizeTweenAction",
                     "Vanto", ATweenObjectAction);

platform::tween::Tween LayoutElementFlexibleSizeTweenAction::GetTween(engine::LayoutElement& t) const {
    // _Snapping comes from SnappingField and is forwarded unchanged as the last argument, after
    // the duration.
    return platform::tween::LayoutElementTweens::FlexibleSize(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween LayoutElementMinSizeTweenAction::GetTween(engine::LayoutElement& t) const {
    return platform::tween::LayoutElementTweens::MinSize(&t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween LayoutElementPreferredSizeTweenAction::GetTween(engine::LayoutElement& t) const {
    // The three actions have identical fields and argument lists, so calling the wrong factory
    // would still compile and would tween a different size.
    return platform::tween::LayoutElementTweens::PreferredSize(&t, _EndValue, _Duration, _Snapping);
}

} // namespace quarnis
