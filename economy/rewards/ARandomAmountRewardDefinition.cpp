/*
 * Repeats a single roll GetAmount() times and wraps the results in a list only when at least two
 * are not null.
 */
#include "economy/rewards/ARandomAmountRewardDefinition.h"

#include "economy/records/MultiRewardInstance.h"

namespace quarnis {

std::shared_ptr<IRewardInstance> ARandomAmountRewardDefinition::GetRewardInstance() {
    const int amount = GetAmount();
    if (amount < 0) return nullptr;
    if (amount == 1) return GetSingleRewardInstance();
    std::shared_ptr<IRewardInstance> first;
    std::shared_ptr<MultiRewardInstance> several;
    // An amount of 0 skips the loop and returns null.
    for (int i = 0; i < amount; ++i) {
        std::shared_ptr<IRewardInstance> reward = GetSingleRewardInstance();
        if (!reward) continue;
        if (several) {
            several->AddReward(std::move(reward));
        } else if (first) {
            // The list is made at the second result, the first going in ahead to keep roll order:
            // rolls A, null, B give a list of A and B.
            several = std::make_shared<MultiRewardInstance>();
            several->AddReward(std::move(first)).AddReward(std::move(reward));
        } else {
            first = std::move(reward);
        }
    }
    if (several) return several;
    return first;
}

} // namespace quarnis
