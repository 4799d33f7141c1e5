#pragma once
// The reward of a daily task for players whose highest world is `world`.

#include "runs/worlds/GameWorld.h"

#include "economy/records/IRewardDefinition.h"

#include <memory>

namespace quarnis {

class WorldRewardPair {
public:
    std::shared_ptr<GameWorld> world;
    std::shared_ptr<IRewardDefinition> reward;

    // Pairs are the same entry when their worlds are.
    friend bool operator==(const WorldRewardPair& a, const WorldRewardPair& b) { return a.world == b.world; }

    template <class V>
    void Fields(V& v) {
        v("world", world);
        v("reward", reward);
    }
};

} // namespace quarnis
