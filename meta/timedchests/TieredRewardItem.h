#pragma once
// One entry of a tiered reward table: a world tier id and its reward.

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

struct TieredRewardItem {
    std::string id;
    std::shared_ptr<IRewardDefinition> reward;

    const std::string& Id() const { return id; }
    const std::shared_ptr<IRewardDefinition>& Reward() const { return reward; }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("reward", reward);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("id", id);
        v("reward", reward);
    }
};

} // namespace quarnis
