#pragma once
// The offline earnings window: the time that counts and the reward gathered, refreshed four times a
// second while shown; the claim button (enabled while a claim is possible), the prize for a watched
// video and the prize's details.

#include "view/game/WindowControllerExtended.h"

#include "economy/timers/TimerState.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Button;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class OfflineEarningsManager;
class RewardInstanceDisplayController;
class VideoButton;

class OfflineEarningsWindowController : public WindowControllerExtended {
public:
    static constexpr float RefreshInterval = 0.25f;

    engine::Ref<engine::RichTextLabel> playtimeText;
    engine::Ref<AToggleableBehaviour> claimButtonToggle;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<VideoButton> prizeClaimButton;
    engine::Ref<engine::Button> PrizeInfo;
    engine::Ref<RewardInstanceDisplayController> rewardDisplay;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("playtimeText", playtimeText);
        v("claimButtonToggle", claimButtonToggle);
        v("claimButton", claimButton);
        v("prizeClaimButton", prizeClaimButton);
        v("PrizeInfo", PrizeInfo);
        v("rewardDisplay", rewardDisplay);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    static OfflineEarningsManager* Earnings();
    void Claim();
    void ClaimPrize();
    void DisplayPrize();
    void RefreshClaimButton();
    void ShowReward();
    void OnCountdownChanged(TimerState) { RefreshClaimButton(); }
    engine::Routine RefreshRoutine();

    engine::RoutineHandle _refresh;
    bool _hooked = false;
};

} // namespace quarnis
