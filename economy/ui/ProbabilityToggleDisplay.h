#pragma once
// The probability as a toggle: on while the reward is random.

#include "economy/ui/AProbabilityDisplay.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

class ProbabilityToggleDisplay : public AProbabilityDisplay {
public:
    engine::Ref<AToggleableBehaviour> ProbabilityToggle;

    void UpdateDisplay(const RandomRewardDefinitionDisplay& display) override;

    template <class V>
    void Fields(V& v) {
        AProbabilityDisplay::Fields(v);
        v("ProbabilityToggle", ProbabilityToggle);
    }
};

} // namespace quarnis
