#pragma once
// A definition of a random int amount of one currency. In JSON "crcIRndRewDef".

#include "economy/rewards/ARandomCurrencyRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class RandomCurrencyIntRewardDefinition : public ARandomCurrencyRewardDefinition<int> {
public:
    using ARandomCurrencyRewardDefinition<int>::ARandomCurrencyRewardDefinition;

    int GetMax() const override;
    int GetMin() const override;
    int GetFactor() const override { return Factor; }
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
