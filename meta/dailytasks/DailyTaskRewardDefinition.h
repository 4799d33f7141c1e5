#pragma once
// A daily task's rewards, one per world. Remote configuration replaces the list with a JSON object
// from world save id to reward definition, in the object's order.

#include "meta/dailytasks/WorldRewardPair.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class GameWorld;

class DailyTaskRewardDefinition : public EnhancedAsset, public IRemoteConfigUpdatable {
public:
    // The world's save id ("" for a pair without a world) and its reward, in list order.
    using JsonRewardList = std::vector<std::pair<std::string, std::shared_ptr<IRewardDefinition>>>;

    std::vector<WorldRewardPair> rewards;
    RemoteConfigValueUpdater remoteDefinition;

    // The reward of the first pair of that world; false and none when no pair has it.
    bool TryGetReward(const GameWorld* world, std::shared_ptr<IRewardDefinition>& reward) const;
    JsonRewardList JsonRewards() const;
    // Rebuilds the list in the given order; an id that names no world gives a pair without a world.
    void SetJsonRewards(const JsonRewardList& jsonRewards);
    // Reads the remote object whole; a value that cannot be read keeps the list.
    void OnRemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("rewards", rewards);
        v("remoteDefinition", remoteDefinition);
    }
};

} // namespace quarnis
