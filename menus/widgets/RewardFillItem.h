#pragma once
// One reward along a reward bar: the fill position (0 to 1) at which it is reached, and the reward.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

struct RewardFillItem {
    float Value = 0.0f;
    std::shared_ptr<IRewardInstance> Reward;
};

} // namespace quarnis
