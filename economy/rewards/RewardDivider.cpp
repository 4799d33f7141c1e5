/*
 * Spreads a reward over buckets by running it through a chain of type dividers. A definition is
 * rolled once first, and its reward then takes the same path as a ready one.
 */
#include "economy/rewards/RewardDivider.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ARewardTypeDivider, "Quarnis.Rewards.ARewardTypeDivider", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(RewardDivider, "Quarnis.Rewards.RewardDivider", "Quarnis", engine::Asset);

std::shared_ptr<RewardInstanceList> RewardDivider::DivideToInstances(IRewardDefinition& rewardDefinition, int count,
                                                                     std::shared_ptr<RewardInstanceList> destList) {
    // The other overload checks again, but a roll that yields nothing returns before reaching it.
    ARewardTypeDivider::CheckBuckets(count, destList.get());
    std::shared_ptr<IRewardInstance> reward;
    if (!rewardDefinition.TryCreateReward(reward) || !reward) return destList;
    return DivideToInstances(reward, count, std::move(destList));
}

std::shared_ptr<RewardInstanceList> RewardDivider::DivideToInstances(const std::shared_ptr<IRewardInstance>& reward,
                                                                     int count,
                                                                     std::shared_ptr<RewardInstanceList> destList) {
    ARewardTypeDivider::CheckBuckets(count, destList.get());
    // Every divider gets the same reward object, so claim marks set by one are visible to those
    // after it, and each continues with the list the previous one returned.
    for (const auto& divider : SingleTypeDividers)
        if (divider) destList = divider->DivideToInstances(reward, count, std::move(destList));
    return destList;
}

} // namespace quarnis
