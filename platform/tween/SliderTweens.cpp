/*
 * Builds a float property tween that reads the slider with Value and writes with SetValue;
 * duration and snapping are passed on unchanged.
 */
#include "platform/tween/SliderTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/Slider.h"

namespace platform::tween {

Tween SliderTweens::Value(engine::Slider* slider, float end, float duration, bool snapping) {
    return detail::PropertyTween<float>(
        slider, [](engine::Slider& s) { return s.Value(); }, [](engine::Slider& s, float v) { s.SetValue(v); }, end,
        duration, snapping);
}

} // namespace platform::tween
