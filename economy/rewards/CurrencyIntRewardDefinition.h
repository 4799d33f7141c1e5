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
    using CurrencyRewardDefinition<int>::CurrencyRewardDefinition;

    // A new leaf of the amount.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
