#pragma once
// One reward a wheel segment may show, with its chance among the segment's rewards.

#include "economy/records/IRewardDefinition.h"

#include <memory>

namespace quarnis {

struct WeightedReward {
    std::shared_ptr<IRewardDefinition> _reward;
    float weight = 1;

    template <class V>
    void Fields(V& v) {
        v("_reward", _reward);
        v("weight", weight);
    }
    // The same members in a remote value.
    template <class V>
    void JsonMembers(V& v) {
        v("_reward", _reward);
        v("weight", weight);
    }
};

} // namespace quarnis
