#pragma once
// Shows the chance of a random reward definition as a percentage text and an on/off toggle; the
// normalized probability (1 for certain) is kept for the probability displays beside it.

#include "economy/ui/ABaseRewardDefinitionDisplay.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

class IRewardDefinition;

class RandomRewardDefinitionDisplay : public ABaseRewardDefinitionDisplay {
public:
    static constexpr const char* PercentageFormat = "{0:0.##} %";

    engine::Ref<engine::RichTextLabel> ProbabilityText;
    engine::Ref<AToggleableBehaviour> ProbabilityToggle;

    float NormalizedProbability() const { return _normalizedProbability; }
    // Stores the value and raises the display-changed event.
    void SetNormalizedProbability(float value);
    bool IsRandomTurnedOff() const { return _isRandomTurnedOff; }

    bool CanDisplay(const IRewardDefinition* definition) const override;
    // The chance by the definition's mode; a mode outside the enumeration is std::out_of_range.
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;

    // "{0:0.##} %" of the value in the current culture.
    static std::string PercentageText(float percent);

    template <class V>
    void Fields(V& v) {
        ABaseRewardDefinitionDisplay::Fields(v);
        v("ProbabilityText", ProbabilityText);
        v("ProbabilityToggle", ProbabilityToggle);
        v("_normalizedProbability", _normalizedProbability);
    }

protected:
    void SetProbabilityView(bool toggled, std::string text);

private:
    float _normalizedProbability = 1.0f;
    bool _isRandomTurnedOff = false;
};

} // namespace quarnis
