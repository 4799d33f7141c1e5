#pragma once
// A world's stage rewards as the world holds them: the rewards for reaching rooms, in rising room
// order, and the remote binding that replaces them after a successful remote update with a value
// (rewards limited to the reward types). Claiming them and the badges are the stage rewards service's.

#include "persistence/remote/IRemoteConfigUpdatable.h"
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

class StageRewardWorldDefinition : public engine::Asset, public IRemoteConfigUpdatable {
public:
    void OnRemoteUpdate() override;

    std::vector<StageRewardDefinition> definitions;
    RemoteConfigValueUpdater RemoteDefinition;

    template <class V>
    void Fields(V& v) {
        v("definitions", definitions);
        v("RemoteDefinition", RemoteDefinition);
    }
};

} // namespace quarnis
