#pragma once
// The cell of one stage reward: "{world}-{room}", the reward, the bar's fill and the state; only the
// reward that is ready can be claimed. The cell holding the current stage places the marker at the
// height of its fill and hands it to the window.

#include "meta/stagerewards/AStageRewardPartDisplay.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class GameWorldUIElementSetter;
class MultiStatePresetBehaviour;
class RewardDefinitionDisplayController;

class StageRewardPartDisplay : public AStageRewardPartDisplay {
public:
    engine::Ref<engine::RichTextLabel> stageText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<RewardDefinitionDisplayController> rewardDisplay;
    engine::Ref<MultiStatePresetBehaviour> rewardState;
    engine::Ref<engine::RectTransform> currentStageDisplay;
    engine::Ref<GameWorldUIElementSetter> worldElementSetter;

    void SetData(const std::shared_ptr<StageRewardsItemData>& item) override;
    void Clear() override;

    template <class V>
    void Fields(V& v) {
        AStageRewardPartDisplay::Fields(v);
        v("stageText", stageText);
        v("progressBar", progressBar);
        v("claimButton", claimButton);
        v("rewardDisplay", rewardDisplay);
        v("rewardState", rewardState);
        v("currentStageDisplay", currentStageDisplay);
        v("worldElementSetter", worldElementSetter);
    }

protected:
    void OnDisable() override;

private:
    void Claim();
};

} // namespace quarnis
