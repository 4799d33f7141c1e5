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
    using CurrencyRewardDefinition<double>::CurrencyRewardDefinition;

    // A new leaf of the amount.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
