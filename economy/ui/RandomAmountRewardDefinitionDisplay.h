#pragma once
// Shows the chance and the amount range of a random amount definition.

#include "economy/ui/MinMaxDisplay.h"
#include "economy/ui/RandomRewardDefinitionDisplay.h"

namespace quarnis {

class IRewardDefinition;

class RandomAmountRewardDefinitionDisplay : public RandomRewardDefinitionDisplay {
public:
    FloatMinMaxDisplay Display;

    bool CanDisplay(const IRewardDefinition* definition) const override;
    // The chance, then 1 for an amount mode of One, else Min to Max.
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;

    template <class V>
    void Fields(V& v) {
        RandomRewardDefinitionDisplay::Fields(v);
        v("Display", Display);
    }
};

} // namespace quarnis
