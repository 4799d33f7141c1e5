#pragma once
// A definition of a random double amount of one currency. In JSON "crcDRndRewDef".

#include "economy/rewards/ARandomCurrencyRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class RandomCurrencyDoubleRewardDefinition : public ARandomCurrencyRewardDefinition<double> {
public:
    using ARandomCurrencyRewardDefinition<double>::ARandomCurrencyRewardDefinition;

    double GetMax() const override;
    double GetMin() const override;
    double GetFactor() const override { return Factor; }
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
