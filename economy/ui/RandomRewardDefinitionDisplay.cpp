/*
 * Turns a random definition's mode and raw probability into a normalized value, a percentage text
 * and a toggle state. Each known mode sets the random flag, then the normalized probability, whose
 * setter raises the display-changed event, and last its own label and toggle. The flag has to come
 * first, because a listener to that event may read it together with the value.
 */
#include "economy/ui/RandomRewardDefinitionDisplay.h"

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "base/runtime/NumberFormat.h"

#include <stdexcept>

namespace quarnis {

// The value is stored before the event goes out, so a listener reading it back gets the new one.
// An unchanged value raises the event as well.
void RandomRewardDefinitionDisplay::SetNormalizedProbability(float value) {
    _normalizedProbability = value;
    RaiseDisplayChanged();
}

bool RandomRewardDefinitionDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const ARandomRewardDefinition*>(definition) != nullptr;
}

void RandomRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    const auto* random = dynamic_cast<const ARandomRewardDefinition*>(definition);
    if (random == nullptr) return;
    const float probability = random->Probability();
    switch (random->GetRandomMode()) {
    case RandomMode::WithoutRandom:
        _isRandomTurnedOff = true;
        SetNormalizedProbability(1.0f);
        SetProbabilityView(false, std::string());
        return;
    case RandomMode::PercentChance:
        _isRandomTurnedOff = false;
        // The raw value is on a 0 to 100 scale here: 25 is stored as 0.25 and shown as 25 %.
        SetNormalizedProbability(probability / 100.0f);
        SetProbabilityView(true, PercentageText(probability));
        return;
    case RandomMode::ZeroToOneChance:
    case RandomMode::WeightedChance:
        // A display taken from the pool may have shown a certain reward before.
        _isRandomTurnedOff = false;
        // Only a weighted chance uses totalWeight: a weight of 2 in a total of 8 gives 0.25, shown
        // as 25 %. A zero-to-one chance is stored as it is.
        SetNormalizedProbability(random->GetRandomMode() == RandomMode::ZeroToOneChance ? probability
                                                                                        : probability / totalWeight);
        SetProbabilityView(true, PercentageText(_normalizedProbability * 100.0f));
        return;
    }
    // Every case returns, so only a value without a case gets here, and nothing on the display has
    // changed by then.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'RandomMode')");
}

std::string RandomRewardDefinitionDisplay::PercentageText(float percent) {
    // At most two decimals are kept and trailing zeros are dropped: 33.333 becomes 33.33 and 50
    // stays 50.
    return base::runtime::FormatComposite(PercentageFormat, percent);
}

void RandomRewardDefinitionDisplay::SetProbabilityView(bool toggled, std::string text) {
    if (AToggleableBehaviour* toggle = ProbabilityToggle.Get()) toggle->SetState(toggled);
    if (engine::RichTextLabel* label = ProbabilityText.Get()) label->SetText(std::move(text));
}

} // namespace quarnis
