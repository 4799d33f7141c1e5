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
    RandomCurrencyIntRewardDefinition() = default;
    RandomCurrencyIntRewardDefinition(std::shared_ptr<ACurrencyDefinition<int>> currency, int exactValue)
        : ARandomCurrencyRewardDefinition<int>(std::move(currency), exactValue) {}
    RandomCurrencyIntRewardDefinition(std::shared_ptr<ACurrencyDefinition<int>> currency, int min, int max)
        : ARandomCurrencyRewardDefinition<int>(std::move(currency), min, max) {}
    RandomCurrencyIntRewardDefinition(std::shared_ptr<ACurrencyDefinition<int>> currency, int min, int max,
                                      RandomMode randomMode, float probability)
        : ARandomCurrencyRewardDefinition<int>(std::move(currency), min, max, randomMode, probability) {}

    int GetMax() const override;
    int GetMin() const override;
    int GetFactor() const override { return Factor; }
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
};

} // namespace quarnis
