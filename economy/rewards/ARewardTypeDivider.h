#pragma once
// A divider of one kind of reward: takes the part of a reward it understands and spreads it over a
// number of buckets. A bucket holds nothing (null), one leaf or a multi instance. The share
// computations every divider uses live here.

#include "economy/rewards/ShortageDistribution.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class ARewardTypeDivider : public engine::Asset {
public:
    // The bucket list: destList (at least count elements) or a new one of count nulls.
    virtual std::shared_ptr<RewardInstanceList> DivideToInstances(const std::shared_ptr<IRewardInstance>& reward,
                                                                  int count,
                                                                  std::shared_ptr<RewardInstanceList> destList) = 0;

    // A count below 1, or a given list shorter than the count, is std::invalid_argument.
    static void CheckBuckets(int count, const RewardInstanceList* destList);

    // The linear ramp: every bucket but the last at least 1, the last what remains, never below 0.
    static std::vector<int> LinearShares(int availableAmount, int bucketCount, float steepness);
    // A random split summing to the amount (the last share at least 0).
    static std::vector<int> RandomShares(int availableAmount, int bucketCount);
    // The part of the amount the ramp of a linear-with-random division takes: at least the count.
    static int LinearPortion(int availableAmount, int bucketCount, float randomPortion);

    struct Placement {
        int bucket;
        bool fromLeft;
    };
    // Where each of fewer units than buckets goes; a distribution outside the enumeration is
    // std::out_of_range.
    static std::vector<Placement> ShortagePlacements(ShortageDistribution distribution, int units, int bucketCount);

    template <class V>
    void Fields(V&) {}

protected:
    // An empty bucket takes the instance, a multi instance gets it appended, other content is put in a
    // new multi instance before it.
    static void PlaceInBucket(std::shared_ptr<IRewardInstance>& bucket, std::shared_ptr<IRewardInstance> instance);
    [[noreturn]] static void ThrowOutOfRange(const char* name, int value);
};

} // namespace quarnis
