#pragma once
// A world's stage rewards as the world holds them: the rewards for reaching rooms, in rising room
// order, and the remote binding that can replace them. Claiming them and the badges come with the
// stage rewards of the meta game.

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "economy/records/IRewardDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

struct StageRewardDefinition {
    int RoomNeededToClaimReward = 0;
    std::shared_ptr<IRewardDefinition> Reward;

    template <class V>
    void Fields(V& v) {
        v("RoomNeededToClaimReward", RoomNeededToClaimReward);
        v("Reward", Reward);
    }
};

class StageRewardWorldDefinition : public engine::Asset {
public:
    std::vector<StageRewardDefinition> definitions;
    RemoteConfigValueUpdater RemoteDefinition;

    template <class V>
    void Fields(V& v) {
        v("definitions", definitions);
        v("RemoteDefinition", RemoteDefinition);
    }
};

} // namespace quarnis
