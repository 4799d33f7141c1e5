/*
 * A plain pair of threshold and reward that RewardPack reads in two ways: as a condition to
 * compare with a run's percentage, and as a result whose reward is the sum up to that step.
 */
#pragma once
// A reward an event run earns once it got at least `completedPercentage` percent of the way.

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class PartialRewardItem {
public:
    // Not range-checked here. RewardPack clamps a run to 0..100, so 0 is met by every run and 120
    // by none.
    int completedPercentage = 0;
    std::shared_ptr<IRewardInstance> reward;

    PartialRewardItem() = default;
    explicit PartialRewardItem(int percentage) : completedPercentage(percentage) {}
    PartialRewardItem(int percentage, std::shared_ptr<IRewardInstance> instance)
        : completedPercentage(percentage), reward(std::move(instance)) {}

    int CompletedPercentage() const { return completedPercentage; }
    void SetCompletedPercentage(int percentage) { completedPercentage = percentage; }
    const std::shared_ptr<IRewardInstance>& Reward() const { return reward; }
    void SetReward(std::shared_ptr<IRewardInstance> instance) { reward = std::move(instance); }

    template <class V>
    void Fields(V& v) {
        v("completedPercentage", completedPercentage);
        v("reward", reward);
    }
};

} // namespace quarnis
