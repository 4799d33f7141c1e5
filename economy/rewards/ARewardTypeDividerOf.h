/*
 * Runs one division as a fixed sequence whose steps a subclass fills in. Initialize accepts or
 * refuses the reward, GetAvailableAmount tells the number of units, and FillRewardInstance is then
 * called with a bucket index and the units for it. DestList is set only after the first two have
 * answered, and CleanupAndReturnResult hands it back and clears it.
 */
#pragma once
// A divider of reward leaves of class T: the units the leaf holds go over the buckets by the abundance
// distribution when there are more units than buckets, by the shortage distribution when fewer, one
// each when as many. The bucket list and the leaf live only during one division (a shared asset runs
// one division at a time) and are cleared when it returns or throws.

#include "economy/rewards/ARewardTypeDivider.h"
#include "economy/rewards/AbundanceDistribution.h"
#include "economy/rewards/ShortageDistribution.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis {

template <class T>
class ARewardTypeDividerOf : public ARewardTypeDivider {
public:
    // This member and the next bear the names of their enums and hide them inside the class, so
    // the types need the quarnis qualifier here and in the switch below.
    quarnis::ShortageDistribution ShortageDistribution = quarnis::ShortageDistribution::Equidistant;
    quarnis::AbundanceDistribution AbundanceDistribution = quarnis::AbundanceDistribution::Linear;
    // The ratio of the ramp's ideal last share to its first: 1 is level, 3 ends at three times the
    // start.
    float Steepness = 1.0f;
    // 0 to 1.
    float RandomPortion = 0.5f;

    std::shared_ptr<RewardInstanceList> DivideToInstances(const std::shared_ptr<IRewardInstance>& reward, int count,
                                                          std::shared_ptr<RewardInstanceList> destList) override {
        CheckBuckets(count, destList.get());
        // Thrown outside the try block, so a nested call fails without clearing the list or the
        // flag of the division already running.
        if (_dividing) throw std::logic_error("A divider asset runs one division at a time.");
        _dividing = true;
        try {
            auto result = Divide(reward, count, std::move(destList));
            _dividing = false;
            return result;
        } catch (...) {
            // The returned list is dropped here. Buckets filled before the throw stay filled in a
            // list that the caller passed in.
            CleanupAndReturnResult();
            _dividing = false;
            throw;
        }
    }

    template <class V>
    void Fields(V& v) {
        v("ShortageDistribution", ShortageDistribution);
        v("AbundanceDistribution", AbundanceDistribution);
        v("Steepness", Steepness);
        v("RandomPortion", RandomPortion);
    }

protected:
    // False refuses the reward and skips the cleanup, so an implementation should hold nothing
    // when it refuses. destList may be null, and the DestList member is not set yet.
    virtual bool Initialize(const std::shared_ptr<IRewardInstance>& reward, int count,
                            const std::shared_ptr<RewardInstanceList>& destList) = 0;
    // Can be called more than once for the same index, and amount can be 0, as in the last share
    // of a random split.
    virtual void FillRewardInstance(int index, int amount, bool fromLeft) = 0;
    virtual void AddRewardAtIndex(int index, std::shared_ptr<IRewardInstance> instance) {
        PlaceInBucket((*DestList)[static_cast<std::size_t>(index)], std::move(instance));
    }
    virtual int GetAvailableAmount() const = 0;
    // Also called when there are no units and after an exception, so an override must cope with an
    // empty DestList and with a division that is only half done.
    virtual std::shared_ptr<RewardInstanceList> CleanupAndReturnResult() {
        auto result = std::move(DestList);
        DestList.reset();
        return result;
    }
    virtual void LinearDistribution(int availableAmount, int bucketCount, float steepness) {
        std::vector<int> shares = LinearShares(availableAmount, bucketCount, steepness);
        for (int i = 0; i < bucketCount; ++i) FillRewardInstance(i, shares[static_cast<std::size_t>(i)], true);
    }
    virtual void RandomDistribution(int availableAmount, int bucketCount) {
        std::vector<int> shares = RandomShares(availableAmount, bucketCount);
        for (int i = 0; i < bucketCount; ++i) FillRewardInstance(i, shares[static_cast<std::size_t>(i)], true);
    }

    // The bucket list of the division in progress; none between divisions.
    std::shared_ptr<RewardInstanceList> DestList;

private:
    std::shared_ptr<RewardInstanceList> Divide(const std::shared_ptr<IRewardInstance>& reward, int count,
                                               std::shared_ptr<RewardInstanceList> destList) {
        // A refused reward gives the caller's list back untouched, which is null when none was
        // given; the same holds below when there are no units.
        if (!Initialize(reward, count, destList)) return destList;
        const int n = GetAvailableAmount();
        if (n <= 0) {
            CleanupAndReturnResult();
            return destList;
        }
        DestList =
            destList ? std::move(destList) : std::make_shared<RewardInstanceList>(static_cast<std::size_t>(count));
        if (count < n) {
            DistributeAbundance(n, count);
        } else if (n < count) {
            std::vector<Placement> placements = ShortagePlacements(ShortageDistribution, n, count);
            for (const Placement& placement : placements) FillRewardInstance(placement.bucket, 1, placement.fromLeft);
        } else {
            for (int i = 0; i < count; ++i) FillRewardInstance(i, 1, true);
        }
        return CleanupAndReturnResult();
    }

    void DistributeAbundance(int n, int count) {
        switch (AbundanceDistribution) {
        case quarnis::AbundanceDistribution::Linear: LinearDistribution(n, count, Steepness); return;
        case quarnis::AbundanceDistribution::Random: RandomDistribution(n, count); return;
        case quarnis::AbundanceDistribution::LinearWithRandom: {
            // The ramp and the random split each visit every bucket, so a bucket is filled twice.
            // With 10 units, 4 buckets, portion 0.5 and steepness 3 the ramp places 1, 1, 1 and 2,
            // and the other 5 units are split at random.
            const int m = LinearPortion(n, count, RandomPortion);
            LinearDistribution(m, count, Steepness);
            RandomDistribution(n - m, count);
            return;
        }
        }
        ThrowOutOfRange("AbundanceDistribution", static_cast<int>(AbundanceDistribution));
    }

    bool _dividing = false;
};

} // namespace quarnis
