#pragma once
// The window of a reward just handed out. The opener has claimed the reward silently; the window takes
// a chest apart leaf by leaf (or shows the summary at once), reveals the summary, may then offer to
// claim again for a price or to double the reward for a video, and when it closes flies every currency
// and item gained while it was open into the HUD. It grants nothing itself and never closes on its
// own, except for a wrong context.
//
// The context is a std::shared_ptr<IRewardInstance> (a reward without a chest), a
// std::shared_ptr<ClaimWindowContext> or a ClaimWindowContext; anything else closes the window at once.

#include "meta/chests/ChestAnimationEvents.h"
#include "meta/chests/ClaimWindowContext.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class ABaseCurrencyDefinition;
class AMultiStateBehaviour;
class AToggleableBehaviour;
class CurrencyDisplayWithTotalAmount;
class PurchaseWithIngameCurrencyButton;
class RewardInstanceDisplayController;
class RewardSummaryRevealController;
class VideoButton;

class ClaimWindowController : public WindowControllerExtended {
public:
    static constexpr const char* STATE_CHEST_ANIM = "ChestAnimation";
    static constexpr const char* STATE_SUMMARY = "Summary";
    static constexpr const char* TAP_STATE_CONTINUE = "Continue";
    static constexpr const char* TAP_STATE_CLOSE = "CloseWindow";
    static constexpr int ANIM_OPEN_CHEST = engine::Animator::StringToHash("OpenChest");
    static constexpr int ANIM_SHOW_SUMMARY = engine::Animator::StringToHash("ShowSummary");
    static constexpr int ANIM_NEXT_CHEST_REWARD = engine::Animator::StringToHash("NextChestReward");
    static constexpr int ANIM_SKIP = engine::Animator::StringToHash("Skip");
    static constexpr float DoublePanelFadeTime = 0.5f;

    engine::Ref<AMultiStateBehaviour> windowState;
    engine::Ref<AMultiStateBehaviour> tapTextState;
    engine::Ref<engine::Animator> chestAnimator;
    engine::Ref<ChestAnimationEvents> animatorEvents;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<AToggleableBehaviour> skipAllButtonToggle;
    engine::Ref<engine::Button> skipAllButton;
    engine::Ref<engine::Image> chestImageOpened;
    engine::Ref<engine::Image> chestImageClosed;
    engine::Ref<AToggleableBehaviour> showRemainingRewardsToggle;
    engine::Ref<engine::RichTextLabel> remainingRewardsText;
    engine::Ref<RewardInstanceDisplayController> chestSingleRewardDisplay;
    engine::Ref<RewardSummaryRevealController> rewardSummaryRevealController;
    engine::Ref<RewardInstanceDisplayController> summaryDisplay;
    engine::Ref<AToggleableBehaviour> claimAgainToggle;
    engine::Ref<PurchaseWithIngameCurrencyButton> claimAgainButton;
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> currenciesToShowTotalAmount;
    engine::Ref<CurrencyDisplayWithTotalAmount> claimAgainPriceDisplay;
    engine::Ref<AToggleableBehaviour> doubleRewardToggle;
    engine::Ref<engine::CanvasGroup> doubleRewardPanelCanvasGroup;
    engine::Ref<VideoButton> doubleRewardVideoButton;
    engine::Ref<RewardInstanceDisplayController> doubleRewardDisplay;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    // Restarts the window with a reward: the chest opening when the context has a chest, else the
    // summary two frames later. The gathered handles stay.
    void Initialize(const std::shared_ptr<IRewardInstance>& reward);

    // The taps and signals the window listens to.
    void OnContinueClicked();
    void OnSkipAllButtonClicked() { ShowSummary(); }
    void OnChestRewardVisible();
    void OnChestRewardOpened();
    void OnClaimAgainClicked();
    void OnDoubleRewardVideoWatched();

    const std::shared_ptr<ClaimWindowContext>& CurrentContext() const { return _currentContext; }
    const RewardInstanceList& CurrentRewards() const { return _currentRewards; }
    const RewardInstanceList& RewardsQueue() const { return _rewardsQueue; }
    // What closing flies in; none before the first opening.
    const std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& GainedCurrencyDisplays() const {
        return _gainedCurrencyDisplays;
    }
    const std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& GainedItemDisplays() const {
        return _gainedItemDisplays;
    }
    bool AnimatingChest() const { return _animatingChest; }
    bool RewardVisible() const { return _rewardVisible; }
    bool AlreadyDoubled() const { return _alreadyDoubled; }
    const std::shared_ptr<IRewardInstance>& CurrentDoubleReward() const { return _currentDoubleReward; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("windowState", windowState);
        v("tapTextState", tapTextState);
        v("chestAnimator", chestAnimator);
        v("animatorEvents", animatorEvents);
        v("continueButton", continueButton);
        v("skipAllButtonToggle", skipAllButtonToggle);
        v("skipAllButton", skipAllButton);
        v("chestImageOpened", chestImageOpened);
        v("chestImageClosed", chestImageClosed);
        v("showRemainingRewardsToggle", showRemainingRewardsToggle);
        v("remainingRewardsText", remainingRewardsText);
        v("chestSingleRewardDisplay", chestSingleRewardDisplay);
        v("rewardSummaryRevealController", rewardSummaryRevealController);
        v("summaryDisplay", summaryDisplay);
        v("claimAgainToggle", claimAgainToggle);
        v("claimAgainButton", claimAgainButton);
        v("currenciesToShowTotalAmount", currenciesToShowTotalAmount);
        v("claimAgainPriceDisplay", claimAgainPriceDisplay);
        v("doubleRewardToggle", doubleRewardToggle);
        v("doubleRewardPanelCanvasGroup", doubleRewardPanelCanvasGroup);
        v("doubleRewardVideoButton", doubleRewardVideoButton);
        v("doubleRewardDisplay", doubleRewardDisplay);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnWindowClosing() override;

private:
    void Hook(bool add);
    void StartChestAnimation();
    void PopChestReward();
    void SkipChestAnimation();
    void NextChestReward();
    void ShowSummary();
    void OnRevealEffectCompleted();
    void ResolveClaimAgain();
    void ResolveDoubleReward();
    void ApplyClaimAgainState(const ClaimWindowContext::ClaimAgainState& state);
    void ApplyDoubleRewardState(const ClaimWindowContext::DoubleRewardState& state);
    void OnClaimAgainResult(const ClaimWindowContext::RewardResult& result,
                            const std::shared_ptr<ICurrencyAmount>& paid);
    void OnDoubleRewardResult(const ClaimWindowContext::RewardResult& result);
    void Gather(const ClaimWindowContext::RewardResult& result);
    void ShowSkipAll();
    void FadeDoublePanelIn();
    void StopDeferred();
    engine::Routine ShowSummaryLater();
    engine::Routine PopChestRewardLater();
    static void SetToggle(const engine::Ref<AToggleableBehaviour>& toggle, bool on);
    static void SetState(const engine::Ref<AMultiStateBehaviour>& state, const char* id);
    void Trigger(int id);

    std::shared_ptr<ClaimWindowContext> _currentContext;
    RewardInstanceList _currentRewards;
    RewardInstanceList _rewardsQueue;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> _gainedCurrencyDisplays;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> _gainedItemDisplays;
    bool _animatingChest = false;
    bool _rewardVisible = false;
    bool _alreadyDoubled = false;
    std::shared_ptr<IRewardInstance> _currentDoubleReward;
    platform::tween::Tween _fadeDoubleRewardPanelTween;
    engine::RoutineHandle _deferred;
    bool _listeningToReveal = false;
    // From the chest's start to the summary: the span in which taps move the chest on.
    bool _chestOpening = false;
    bool _inSummary = false;
    // Raised by every Initialize, so that an offer's answer arriving after a restart is dropped.
    int _generation = 0;
    bool _hooked = false;
};

} // namespace quarnis
