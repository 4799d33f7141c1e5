#pragma once
// The probability as a percentage text that always uses a decimal point.

#include "economy/ui/AProbabilityDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class ProbabilityNumericDisplay : public AProbabilityDisplay {
public:
    engine::Ref<engine::RichTextLabel> ProbabilityText;

    void UpdateDisplay(const RandomRewardDefinitionDisplay& display) override;

    template <class V>
    void Fields(V& v) {
        AProbabilityDisplay::Fields(v);
        v("ProbabilityText", ProbabilityText);
    }
};

} // namespace quarnis
