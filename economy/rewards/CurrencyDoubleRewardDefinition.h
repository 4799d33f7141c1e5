#pragma once
// A definition of a fixed double amount of one currency. In JSON "crcDRewDef".

#include "economy/rewards/CurrencyRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class CurrencyDoubleRewardDefinition : public CurrencyRewardDefinition<double> {
public:
    CurrencyDoubleRewardDefinition() = default;
    explicit CurrencyDoubleRewardDefinition(const quarnis::CurrencyAmount<double>& amount)
        : CurrencyRewardDefinition<double>(amount) {}
    CurrencyDoubleRewardDefinition(const quarnis::CurrencyAmount<double>& amount, RandomMode randomMode,
                                   float probability)
        : CurrencyRewardDefinition<double>(amount, randomMode, probability) {}
    CurrencyDoubleRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, double value)
        : CurrencyRewardDefinition<double>(std::move(currency), value) {}
    CurrencyDoubleRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, double value,
                                   RandomMode randomMode, float probability)
        : CurrencyRewardDefinition<double>(std::move(currency), value, randomMode, probability) {}

    // A new leaf of the amount.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
