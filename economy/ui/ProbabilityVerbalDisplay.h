#pragma once
// The probability in words: the translator's term shown by a localised label.

#include "economy/ui/AProbabilityDisplay.h"
#include "economy/ui/AProbabilityTranslator.h"

#include "engine/core/Ref.h"
#include "platform/localisation/LabelLocalizer.h"

#include <memory>

namespace quarnis {

class ProbabilityVerbalDisplay : public AProbabilityDisplay {
public:
    engine::Ref<platform::localisation::LabelLocalizer> LocalizedProbability;
    std::shared_ptr<AProbabilityTranslator> ProbabilityTranslator;

    // Nothing without the label or the translator.
    void UpdateDisplay(const RandomRewardDefinitionDisplay& display) override;

    template <class V>
    void Fields(V& v) {
        AProbabilityDisplay::Fields(v);
        v("LocalizedProbability", LocalizedProbability);
        v("ProbabilityTranslator", ProbabilityTranslator);
    }
};

} // namespace quarnis
