#pragma once
// A random amount definition whose roll repeats a single roll as many times as the amount says.

#include "economy/rewards/ABaseRandomAmountRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class ARandomAmountRewardDefinition : public ABaseRandomAmountRewardDefinition {
public:
    // A negative amount gives none; 1 the single roll itself; otherwise that many single rolls, nulls
    // skipped: one result alone, several in a new MultiRewardInstance, none for nothing.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
    virtual std::shared_ptr<IRewardInstance> GetSingleRewardInstance() = 0;

protected:
    ARandomAmountRewardDefinition() = default;
    ARandomAmountRewardDefinition(int min, int max) : ABaseRandomAmountRewardDefinition(min, max) {}
    ARandomAmountRewardDefinition(int min, int max, RandomMode randomMode, float probability)
        : ABaseRandomAmountRewardDefinition(min, max, randomMode, probability) {}
};

} // namespace quarnis
