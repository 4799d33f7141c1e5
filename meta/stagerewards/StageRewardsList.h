#pragma once
// The stage rewards of one difficulty as the window lists them: the highest world's last reward first,
// each world's rewards under its header. Claims are made in order: the first reward reached and not
// claimed is ReadyToClaim, the one after it NextClaimable; in the highest reached world the reward
// whose span holds the rooms reached carries the current-stage marker and its fill.

#include "meta/stagerewards/StageRewardsItemData.h"

#include "runs/worlds/WorldDifficultySetting.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class StageRewardsList {
public:
    std::vector<std::shared_ptr<StageRewardsItemData>> items;
    // The item the list scrolls to: the ReadyToClaim reward, else the one with the marker.
    int currentOfferIndex = 0;
    // "{world index}-{rooms reached}" of the marker's world, rooms clamped to its flow; empty without one.
    std::string currentStageText;

    void Build(WorldDifficultySetting difficulty);
};

} // namespace quarnis
