#pragma once
// The object action of a slider: its value.

#include "engine/ui/Slider.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class SliderValueTweenAction : public ATweenObjectActionOf<engine::Slider, EndValueField<float>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Slider& target) const override;
};

} // namespace quarnis
