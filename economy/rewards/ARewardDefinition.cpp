/*
 * Combines the chance test and the roll, reporting a miss either as an empty instance or as false.
 */
#include "economy/rewards/ARewardDefinition.h"

#include "economy/rewards/EmptyRewardInstance.h"

namespace quarnis {

std::shared_ptr<IRewardInstance> ARewardDefinition::CreateReward(bool noConditionalCheck) {
    if (noConditionalCheck || ShouldPass()) {
        // A roll may yield none although the test passed; it then falls through to the empty
        // instance.
        if (std::shared_ptr<IRewardInstance> reward = GetRewardInstance()) return reward;
    }
    return std::make_shared<EmptyRewardInstance>();
}

bool ARewardDefinition::TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) {
    if (!ShouldPass()) {
        rewardInstance = nullptr;
        return false;
    }
    rewardInstance = GetRewardInstance();
    return rewardInstance != nullptr;
}

} // namespace quarnis
