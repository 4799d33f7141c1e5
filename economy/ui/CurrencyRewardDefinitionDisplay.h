#pragma once
// Shows a currency reward definition: the currency with its compared amount, the fixed amount or the
// amount range, and the chance.

#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/MinMaxDisplay.h"
#include "economy/ui/RandomRewardDefinitionDisplay.h"

#include "engine/core/Ref.h"

namespace quarnis {

class ACurrencyRewardDefinition;
class IRewardDefinition;

class CurrencyRewardDefinitionDisplay : public RandomRewardDefinitionDisplay {
public:
    engine::Ref<quarnis::CurrencyDisplay> CurrencyDisplay;
    engine::Ref<quarnis::CurrencyDisplay> CurrencyValueDisplay;
    DoubleMinMaxDisplay RandomAmountDisplay;

    bool CanDisplay(const IRewardDefinition* definition) const override;
    // The currency step for a currency definition, then the chance in every case.
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;
    // Nothing without CurrencyDisplay. A currency definition of a class other than the fixed and the
    // random int and double ones is std::out_of_range naming "rewardDefinition".
    virtual void DisplayRewardDefinition(const ACurrencyRewardDefinition& definition, float totalWeight);

    template <class V>
    void Fields(V& v) {
        RandomRewardDefinitionDisplay::Fields(v);
        v("CurrencyDisplay", CurrencyDisplay);
        v("CurrencyValueDisplay", CurrencyValueDisplay);
        v("RandomAmountDisplay", RandomAmountDisplay);
    }
};

} // namespace quarnis
