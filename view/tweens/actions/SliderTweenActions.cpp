/*
 * Builds the tween for a slider's value by passing the action's end value, duration and snapping
 * flag, with the slider's address, to SliderTweens::Value.
 */
#include "view/tweens/actions/SliderTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/SliderTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SliderValueTweenAction, "Vanto.Tweens.SliderValueTweenAction", "Vanto", ATweenObjectAction);

platform::tween::Tween SliderValueTweenAction::GetTween(engine::Slider& t) const {
    return platform::tween::SliderTweens::Value(&t, _EndValue, _Duration, _Snapping);
}

} // namespace quarnis
