/*
 * Does the arithmetic of spreading units over buckets and puts a finished instance into one
 * bucket. The share methods tell how many units each bucket gets, and the placement method tells
 * which bucket each single unit goes to when there are fewer units than buckets. No state is kept
 * here between calls; the random kinds take their draws from RandomHelper.
 */
#include "economy/rewards/ARewardTypeDivider.h"

#include "economy/records/MultiRewardInstance.h"

#include "core/random/RandomHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

using Vanto::Utils::Helpers::Random::RandomHelper;

// To the nearest integer, halves to the even neighbour.
int NearestEven(float value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

void ARewardTypeDivider::CheckBuckets(int count, const RewardInstanceList* destList) {
    if (count < 1)
        throw std::invalid_argument("The bucket count " + std::to_string(count) + " is below 1. (Parameter 'count')");
    // A null list passes. By now count is at least 1, so the cast to an unsigned size cannot turn
    // a negative count into a huge one.
    if (destList && destList->size() < static_cast<std::size_t>(count))
        throw std::invalid_argument("The bucket list holds " + std::to_string(destList->size()) + " of " +
                                    std::to_string(count) + " buckets. (Parameter 'destList')");
}

// Splits a units over b buckets along a line whose ideal last share is steepness times the first.
// With a = 10, b = 4 and steepness 3 the ideals 1.25, 2.08 and 2.92 round to 1, 2 and 3, and the
// last bucket takes the remaining 4, so rounding errors end up there.
std::vector<int> ARewardTypeDivider::LinearShares(int a, int b, float steepness) {
    std::vector<int> shares(static_cast<std::size_t>(b), 0);
    if (b == 1) {
        shares[0] = a;
        return shares;
    }
    long long sum = 0;
    for (int i = 0; i < b - 1; ++i) {
        const float ideal = static_cast<float>(a) / static_cast<float>(b) * 2.0f / (steepness + 1.0f) *
                            (1.0f + (steepness - 1.0f) * static_cast<float>(i) / static_cast<float>(b - 1));
        shares[static_cast<std::size_t>(i)] = std::max(1, NearestEven(ideal));
        sum += shares[static_cast<std::size_t>(i)];
    }
    long long last = a - sum;
    // A very steep ramp over few units per bucket: the shares raised to 1 can pass the amount. The
    // excess is taken back a unit at a time from the largest share (the leftmost of equals, so the
    // ramp keeps rising), until the last bucket holds 1 or no share above 1 is left; with fewer units
    // than that the last bucket holds 0.
    while (last < 1) {
        // The search stops before the last bucket, which is the one being refilled. With 8 units,
        // 5 buckets and steepness 1 each ideal 1.6 rounds to 2 and last starts at 0; the leftmost
        // 2 gives up a unit and the result is 1, 2, 2, 2, 1.
        auto largest = std::max_element(shares.begin(), shares.end() - 1);
        if (*largest <= 1) break;
        --*largest;
        ++last;
    }
    // Reached with a negative last only when a is below b - 1: 2 units over 4 buckets start as 1,
    // 1, 1 with last at -1 and end as 0, 1, 1, 0.
    while (last < 0) {
        auto largest = std::max_element(shares.begin(), shares.end() - 1);
        if (*largest <= 0) break;
        --*largest;
        ++last;
    }
    shares.back() = static_cast<int>(std::max(0LL, last));
    return shares;
}

std::vector<int> ARewardTypeDivider::RandomShares(int availableAmount, int bucketCount) {
    return RandomHelper::RandomValueDistribution(availableAmount, bucketCount);
}

int ARewardTypeDivider::LinearPortion(int availableAmount, int bucketCount, float randomPortion) {
    // Raised to bucketCount so that the ramp has a unit for every bucket: 10 units over 4 buckets
    // give 5 at a random portion of 0.5, but 4 instead of 1 at 0.9.
    return std::max(bucketCount, NearestEven((1.0f - randomPortion) * static_cast<float>(availableAmount)));
}

std::vector<ARewardTypeDivider::Placement> ARewardTypeDivider::ShortagePlacements(ShortageDistribution distribution,
                                                                                  int units, int bucketCount) {
    std::vector<Placement> placements;
    placements.reserve(static_cast<std::size_t>(units));
    switch (distribution) {
    case ShortageDistribution::Random:
        // Each unit is drawn on its own, so one bucket can be hit several times while others stay
        // empty.
        for (int i = 0; i < units; ++i) placements.push_back({RandomHelper::GlobalRng().NextInt(0, bucketCount), true});
        return placements;
    case ShortageDistribution::FlatRandom:
        for (int bucket : RandomHelper::RandomSortedUniqueRangedArray(units, 0, bucketCount))
            placements.push_back({bucket, true});
        return placements;
    case ShortageDistribution::FillFromLeft:
        for (int i = 0; i < units; ++i) placements.push_back({i, true});
        return placements;
    case ShortageDistribution::FillFromRight:
        for (int i = 0; i < units; ++i) placements.push_back({bucketCount - 1 - i, false});
        return placements;
    case ShortageDistribution::Equidistant: {
        // The first unit goes to the last bucket and the others step to the left.
        const float step = static_cast<float>(bucketCount) / static_cast<float>(units - 1);
        float s = 0.0f;
        for (int i = 0; i < units; ++i) {
            const int bucket =
                bucketCount - 1 - static_cast<int>(std::floor(std::min(s, static_cast<float>(bucketCount))));
            // With 3 units over 10 buckets the step is 5 and the buckets are 9, 4 and -1, which
            // the clamp brings to 0. A single unit goes to the last bucket before the step is ever
            // added.
            placements.push_back({std::clamp(bucket, 0, bucketCount - 1), false});
            s += step;
        }
        return placements;
    }
    }
    ThrowOutOfRange("ShortageDistribution", static_cast<int>(distribution));
}

void ARewardTypeDivider::PlaceInBucket(std::shared_ptr<IRewardInstance>& bucket,
                                       std::shared_ptr<IRewardInstance> instance) {
    if (!bucket) {
        bucket = std::move(instance);
        return;
    }
    if (auto* multi = dynamic_cast<MultiRewardInstance*>(bucket.get())) {
        multi->AddReward(std::move(instance));
        return;
    }
    auto wrapped = std::make_shared<MultiRewardInstance>();
    // bucket is the caller's own pointer, so the old content must go into the wrapper before the
    // pointer is replaced. A third instance for this bucket then finds the multi instance and is
    // appended to it.
    wrapped->AddReward(bucket).AddReward(std::move(instance));
    bucket = std::move(wrapped);
}

void ARewardTypeDivider::ThrowOutOfRange(const char* name, int value) {
    throw std::out_of_range(std::string(name) + " " + std::to_string(value) + " is out of range.");
}

} // namespace quarnis
