#pragma once
// An event's rewards: one always given, and partial ones each earned from a completed percentage on.

#include "meta/events/PartialRewardItem.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class RewardPack {
public:
    std::shared_ptr<IRewardInstance> persistantReward;
    std::vector<PartialRewardItem> partialRewards;

    // The percentage clamped to 0..100: every partial reward at or below it, in list order, then the
    // persistent one, same currencies merged.
    std::shared_ptr<MultiRewardInstance> GetSumReward(float percentage) const;
    std::shared_ptr<MultiRewardInstance> GetTotalReward() const { return GetSumReward(100.0f); }
    // By ascending percentage (equal ones in list order), each with everything earned up to it; the
    // persistent reward is not in them.
    std::vector<PartialRewardItem> GetCumulativePartialRewards() const;

    template <class V>
    void Fields(V& v) {
        v("persistantReward", persistantReward);
        v("partialRewards", partialRewards);
    }
};

} // namespace quarnis
