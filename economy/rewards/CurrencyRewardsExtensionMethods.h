#pragma once
// Helpers of currency rewards.

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include <memory>

namespace quarnis {

class CurrencyRewardsExtensionMethods {
public:
    // Merges a reward into a running total: nothing for none; otherwise each leaf of the reward, in
    // order, is either a currency amount above 0, summed into the total's entry of that currency (a new
    // entry at the end when it has none), a currency amount of 0 or less, dropped, or any other reward,
    // appended to the total as it is.
    static void SimplifyAndAdd(MultiRewardInstance& total, const std::shared_ptr<IRewardInstance>& reward);
};

} // namespace quarnis
