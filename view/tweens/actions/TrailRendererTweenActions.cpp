/*
 * Builds the tweens for a trail renderer by passing the action's fields to RendererTweens.
 */
#include "view/tweens/actions/TrailRendererTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/RendererTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TrailRendererResizeTweenAction, "Vanto.Tweens.TrailRendererResizeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TrailRendererTimeTweenAction, "Vanto.Tweens.TrailRendererTimeTweenAction", "Vanto",
                     ATweenObjectAction);

// One tween drives both widths over the same duration. The start width goes before the end width;
// both have the same role in the call, so a swap would be easy to miss.
platform::tween::Tween TrailRendererResizeTweenAction::GetTween(engine::TrailRenderer& t) const {
    return platform::tween::RendererTweens::Resize(&t, _ToStartWidth, _ToEndWidth, _Duration);
}

platform::tween::Tween TrailRendererTimeTweenAction::GetTween(engine::TrailRenderer& t) const {
    return platform::tween::RendererTweens::Time(&t, _EndValue, _Duration);
}

} // namespace quarnis
