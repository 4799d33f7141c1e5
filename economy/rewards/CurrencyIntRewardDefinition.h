#pragma once
// A definition of a fixed int amount of one currency. In JSON "crcIRewDef".

#include "economy/rewards/CurrencyRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class CurrencyIntRewardDefinition : public CurrencyRewardDefinition<int> {
public:
    CurrencyIntRewardDefinition() = default;
    explicit CurrencyIntRewardDefinition(const quarnis::CurrencyAmount<int>& amount)
        : CurrencyRewardDefinition<int>(amount) {}
    CurrencyIntRewardDefinition(const quarnis::CurrencyAmount<int>& amount, RandomMode randomMode, float probability)
        : CurrencyRewardDefinition<int>(amount, randomMode, probability) {}
    CurrencyIntRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, int value)
        : CurrencyRewardDefinition<int>(std::move(currency), value) {}
    CurrencyIntRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, int value, RandomMode randomMode,
                                float probability)
        : CurrencyRewardDefinition<int>(std::move(currency), value, randomMode, probability) {}

    // A new leaf of the amount.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
