#pragma once
// A loading display whose fill is a UI slider.

#include "persistence/startup/ABaseLoaderDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace quarnis {

class SliderLoaderDisplay : public ABaseLoaderDisplay {
public:
    engine::Ref<engine::Slider> _ProgressSlider;

    template <class V>
    void Fields(V& v) {
        ABaseLoaderDisplay::Fields(v);
        v("_ProgressSlider", _ProgressSlider);
    }

protected:
    void SetFillAmount(float fill) override {
        if (engine::Slider* slider = _ProgressSlider.Get()) slider->SetValue(fill);
    }
};

} // namespace quarnis
