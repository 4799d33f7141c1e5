#pragma once
// A definition asset that holds one reward definition.

#include "economy/records/IRewardDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class MultiReward : public engine::Asset {
public:
    std::shared_ptr<IRewardDefinition> rewardDefinition;

    template <class V>
    void Fields(V& v) {
        v("rewardDefinition", rewardDefinition);
    }
};

} // namespace quarnis
