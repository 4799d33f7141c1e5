#pragma once
// The battle pass panel of the play screen: tier, progress and season number, and its look: waiting for
// a season, a new season not yet seen, something to claim, or progress.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class BattlePassManager;
class MultiStatePresetBehaviour;
class UniversalParamProvider;

class PlayViewBattlePassDisplay : public AViewBehaviour {
public:
    engine::Ref<engine::RichTextLabel> currentTierText;
    engine::Ref<engine::RichTextLabel> rewardProgressText;
    engine::Ref<engine::Image> rewardProgressBar;
    engine::Ref<UniversalParamProvider> currentSeasonParamsManager;
    engine::Ref<MultiStatePresetBehaviour> displayState;
    engine::Ref<AToggleableBehaviour> seasonCompletedToggle;

    void Refresh();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("currentTierText", currentTierText);
        v("rewardProgressText", rewardProgressText);
        v("rewardProgressBar", rewardProgressBar);
        v("currentSeasonParamsManager", currentSeasonParamsManager);
        v("displayState", displayState);
        v("seasonCompletedToggle", seasonCompletedToggle);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    void OnService(BattlePassManager* service);

    BattlePassManager* _service = nullptr;
};

} // namespace quarnis
