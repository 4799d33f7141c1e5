#pragma once
// Shows a definition of a random amount of a currency picked by weight. Such a definition has no
// amount range of its own kind, so only its chance is shown; the typed hook is there for subclasses.

#include "economy/ui/MultiRewardDefinitionDisplay.h"

namespace quarnis {

class IRewardDefinition;
class RandomMultiCurrencyRewardDefinition;

class RandomMultiCurrencyRewDefDisplay : public MultiRewardDefinitionDisplay {
public:
    using MultiRewardDefinitionDisplay::DisplayRewardDefinition;

    bool CanDisplay(const IRewardDefinition* definition) const override;
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;
    // Empty here, for subclasses.
    virtual void DisplayRewardDefinition(const RandomMultiCurrencyRewardDefinition&, float) {}
};

} // namespace quarnis
