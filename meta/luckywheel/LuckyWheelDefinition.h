#pragma once
// A lucky wheel: its segments in the wheel's order. Filling it draws one reward per segment and picks
// by the segments' weights the one a spin lands on. Remote configuration can replace the segments.

#include "meta/luckywheel/SegmentDefinition.h"

#include "economy/records/IRewardInstance.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

#include <memory>
#include <vector>

namespace quarnis {

class LuckyWheelDefinition : public EnhancedAsset, public IRemoteConfigUpdatable {
public:
    using RewardList = std::vector<std::shared_ptr<IRewardInstance>>;

    std::vector<SegmentDefinition> segmentDefinitions;
    RemoteConfigValueUpdater remoteSegmentDefinitions;

    // One entry per segment (none for a segment with nothing to draw) and the landed-on instance,
    // which is one of those entries.
    void GenerateRewards(RewardList& allRewards, std::shared_ptr<IRewardInstance>& resolvedReward) const;
    void OnRemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("segmentDefinitions", segmentDefinitions);
        v("remoteSegmentDefinitions", remoteSegmentDefinitions);
    }
};

} // namespace quarnis
