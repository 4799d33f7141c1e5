/*
 * Passes a reward to the held filter asset and returns its answer unchanged; a missing asset
 * throws rather than counting as a rejection.
 */
#include "economy/rewards/RewardFilterDefinitionHolder.h"

#include <stdexcept>

namespace quarnis {

bool RewardFilterDefinitionHolder::Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const {
    if (!definition) throw std::logic_error("RewardFilterDefinitionHolder has no RewardFilterDefinition asset set");
    return definition->Evaluate(rewardInstance);
}

} // namespace quarnis
