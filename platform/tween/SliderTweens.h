#pragma once
// The ready-made tween of a slider's value, with the slider as target. The value goes through the
// slider's setter: it stays within the slider's range and each change raises its value-changed event.
// Throws std::invalid_argument without a slider.

#include "platform/tween/Tween.h"

namespace engine {
class Slider;
}

namespace platform::tween {

struct SliderTweens {
    static Tween Value(engine::Slider* slider, float end, float duration, bool snapping = false);
};

} // namespace platform::tween
