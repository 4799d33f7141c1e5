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
    RandomCurrencyDoubleRewardDefinition() = default;
    RandomCurrencyDoubleRewardDefinition(std::shared_ptr<ACurrencyDefinition<double>> currency, double exactValue)
        : ARandomCurrencyRewardDefinition<double>(std::move(currency), exactValue) {}
    RandomCurrencyDoubleRewardDefinition(std::shared_ptr<ACurrencyDefinition<double>> currency, double min, double max)
        : ARandomCurrencyRewardDefinition<double>(std::move(currency), min, max) {}
    RandomCurrencyDoubleRewardDefinition(std::shared_ptr<ACurrencyDefinition<double>> currency, double min, double max,
                                         RandomMode randomMode, float probability)
        : ARandomCurrencyRewardDefinition<double>(std::move(currency), min, max, randomMode, probability) {}

    double GetMax() const override;
    double GetMin() const override;
    double GetFactor() const override { return Factor; }
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
