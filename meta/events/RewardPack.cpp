/*
 * Adds up an event's rewards, either as one merged total for a reached percentage or as a rising
 * series of steps. Both build new reward objects and leave the pack's own lists as they are.
 */
#include "meta/events/RewardPack.h"

#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include <algorithm>
#include <limits>

namespace quarnis {

std::shared_ptr<MultiRewardInstance> RewardPack::GetSumReward(float percentage) const {
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    auto total = std::make_shared<MultiRewardInstance>();
    // With thresholds 25, 50 and 100, a run at 60 earns the first two; one at 130 is clamped to
    // 100 and earns all three.
    for (const PartialRewardItem& item : partialRewards)
        if (static_cast<float>(item.completedPercentage) <= clamped + std::numeric_limits<float>::epsilon())
            CurrencyRewardsExtensionMethods::SimplifyAndAdd(*total, item.reward);
    CurrencyRewardsExtensionMethods::SimplifyAndAdd(*total, persistantReward);
    return total;
}

std::vector<PartialRewardItem> RewardPack::GetCumulativePartialRewards() const {
    std::vector<PartialRewardItem> ordered = partialRewards;
    std::stable_sort(ordered.begin(), ordered.end(), [](const PartialRewardItem& a, const PartialRewardItem& b) {
        return a.completedPercentage < b.completedPercentage;
    });
    MultiRewardInstance running;
    std::vector<PartialRewardItem> cumulative;
    cumulative.reserve(ordered.size());
    for (const PartialRewardItem& item : ordered) {
        if (item.reward) running.AddReward(item.reward);
        // Each step gets its own copy of the list, since the running one keeps growing and would
        // otherwise change earlier steps.
        auto sum = std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(*running.Rewards()));
        cumulative.emplace_back(item.completedPercentage, std::move(sum));
    }
    return cumulative;
}

} // namespace quarnis
