#pragma once
// The header cell of a world in the stage rewards list: the world's look, and a full bar once the
// world is unlocked.

#include "meta/stagerewards/AStageRewardPartDisplay.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace quarnis {

class GameWorldUIElementSetter;

class StageRewardsWorldSeparatorDisplay : public AStageRewardPartDisplay {
public:
    engine::Ref<GameWorldUIElementSetter> worldElementSetter;
    engine::Ref<engine::Image> progressBar;

    void SetData(const std::shared_ptr<StageRewardsItemData>& item) override;

    template <class V>
    void Fields(V& v) {
        AStageRewardPartDisplay::Fields(v);
        v("worldElementSetter", worldElementSetter);
        v("progressBar", progressBar);
    }
};

} // namespace quarnis
