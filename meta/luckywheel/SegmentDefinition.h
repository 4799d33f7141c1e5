#pragma once
// One segment of a lucky wheel: the rewards it may show, its chance of being landed on, and whether it
// must differ from every earlier segment's reward.

#include "meta/luckywheel/WeightedReward.h"

#include <vector>

namespace quarnis {

struct SegmentDefinition {
    std::vector<WeightedReward> rewards;
    float weight = 1;
    bool isUnique = false;

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
        v("weight", weight);
        v("isUnique", isUnique);
    }
    // The same members in a remote value.
    template <class V>
    void JsonMembers(V& v) {
        v("rewards", rewards);
        v("weight", weight);
        v("isUnique", isUnique);
    }
};

} // namespace quarnis
