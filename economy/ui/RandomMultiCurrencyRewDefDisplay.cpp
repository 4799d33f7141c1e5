/*
 * Runs the inherited multi reward display first, then passes a definition of its own type to the
 * typed hook.
 */
#include "economy/ui/RandomMultiCurrencyRewDefDisplay.h"

#include "economy/rewards/RandomMultiCurrencyRewardDefinition.h"

namespace quarnis {

bool RandomMultiCurrencyRewDefDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const RandomMultiCurrencyRewardDefinition*>(definition) != nullptr;
}

void RandomMultiCurrencyRewDefDisplay::DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    MultiRewardDefinitionDisplay::DisplayRewardDefinition(definition, totalWeight);
    // Passing a reference selects the typed overload and not this method, so the call does not
    // recurse; an override runs after the inherited display is done.
    if (const auto* multiCurrency = dynamic_cast<const RandomMultiCurrencyRewardDefinition*>(definition))
        DisplayRewardDefinition(*multiCurrency, totalWeight);
}

} // namespace quarnis
