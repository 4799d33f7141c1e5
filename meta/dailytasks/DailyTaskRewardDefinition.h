#pragma once
// A daily task's rewards, one per world.

#include "meta/dailytasks/WorldRewardPair.h"

#include "core/platform/EnhancedAsset.h"

#include <memory>
#include <vector>

namespace quarnis {

class DailyTaskRewardDefinition : public EnhancedAsset {
public:
    std::vector<WorldRewardPair> rewards;

    // The reward of the first pair of that world; false and none when no pair has it.
    bool TryGetReward(const GameWorld* world, std::shared_ptr<IRewardDefinition>& reward) const {
        for (const WorldRewardPair& pair : rewards) {
            if (pair.world.get() == world) {
                reward = pair.reward;
                return true;
            }
        }
        reward = nullptr;
        return false;
    }

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
    }
};

} // namespace quarnis
