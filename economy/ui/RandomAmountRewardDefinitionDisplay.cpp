/*
 * Adds an amount range to the chance display: the base class shows the chance, then the min-max
 * display is filled from the same definition.
 */
#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"

#include "economy/rewards/ARandomAmountRewardDefinition.h"
#include "economy/rewards/RandomAmountMode.h"

namespace quarnis {

bool RandomAmountRewardDefinitionDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const ARandomAmountRewardDefinition*>(definition) != nullptr;
}

void RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition,
                                                                  float totalWeight) {
    RandomRewardDefinitionDisplay::DisplayRewardDefinition(definition, totalWeight);
    // The base call takes random definitions without an amount too, so the type is tested again;
    // for those, Display keeps what it showed before.
    const auto* amount = dynamic_cast<const ARandomAmountRewardDefinition*>(definition);
    if (amount == nullptr) return;
    if (amount->RandomAmountMode == RandomAmountMode::One)
        Display.UpdateDisplay(1.0f, 1.0f);
    else
        Display.UpdateDisplay(static_cast<float>(amount->Min), static_cast<float>(amount->Max));
}

} // namespace quarnis
