#pragma once
// The object action of a slider: its value.

#include "engine/ui/Slider.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class SliderValueTweenAction : public ATweenObjectActionOf<engine::Slider> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Slider& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

} // namespace quarnis
