#pragma once
// The items of the stage rewards list: a header per world and an entry per stage reward.

#include "meta/stagerewards/StageRewardState.h"

#include <functional>
#include <memory>

namespace engine {
class RectTransform;
}

namespace quarnis {

class GameWorld;
struct StageRewardDefinition;

struct StageRewardsItemData {
    virtual ~StageRewardsItemData() = default;
};

struct StageRewardsSeparatorData : StageRewardsItemData {
    std::shared_ptr<GameWorld> world;
    bool unlocked = false;
};

struct StageRewardsPartItemData : StageRewardsItemData {
    std::shared_ptr<GameWorld> world;
    const StageRewardDefinition* definition = nullptr;
    StageRewardState state = StageRewardState::Unclaimed;
    float fill = 0;
    // This entry carries the marker of where the player stands.
    bool holdsCurrentStage = false;
    // Set by the window on the marker's entry: its cell hands over the marker rectangle it placed, and
    // none when the cell goes away.
    std::function<void(engine::RectTransform*)> currentStageDisplaySetter;
};

} // namespace quarnis
