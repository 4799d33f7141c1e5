#pragma once
// The list of day rewards, day 1 first. Remote configuration can replace the whole list.

#include "economy/records/IRewardDefinition.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

#include <memory>
#include <vector>

namespace quarnis {

class DailyRewardsDefinition : public EnhancedAsset, public IRemoteConfigUpdatable {
public:
    std::vector<std::shared_ptr<IRewardDefinition>> dailyRewards;
    RemoteConfigValueUpdater remoteDefinition;

    const std::vector<std::shared_ptr<IRewardDefinition>>& DailyRewards() const { return dailyRewards; }
    // A readable, non-empty remote list replaces the days; anything else keeps them.
    void OnRemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("dailyRewards", dailyRewards);
        v("remoteDefinition", remoteDefinition);
    }
};

} // namespace quarnis
