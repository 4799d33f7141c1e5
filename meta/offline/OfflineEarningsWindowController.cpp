/*
 * Shows the accrued offline reward and passes the player's clicks on to the manager, which holds
 * all the earnings state. Button listeners last from Awake to OnDestroy; manager subscriptions and
 * the polling routine last from OnShow to OnHide. The routine asks the manager to recalculate, and
 * the reward is redrawn through the manager's RewardChanged signal, not by the routine itself. The
 * claim button follows the countdown timer's state changes.
 */
#include "meta/offline/OfflineEarningsWindowController.h"

#include "meta/offline/OfflineEarningsManager.h"

#include "services/ads/VideoButton.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "view/states/AToggleableBehaviour.h"

#include "core/data/DateTimeHelper.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <exception>

namespace quarnis {

ENGINE_REGISTER_TYPE(OfflineEarningsWindowController, "Quarnis.OfflineEarningsWindowController", "Quarnis",
                     WindowControllerExtended);

OfflineEarningsManager* OfflineEarningsWindowController::Earnings() { return Service<OfflineEarningsManager>(); }

void OfflineEarningsWindowController::Awake() {
    WindowControllerExtended::Awake();
    if (engine::Button* button = claimButton.Get())
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &OfflineEarningsWindowController::Claim));
    // The prize hangs on the video's watched signal, not on a click, so pressing the button alone
    // grants nothing here.
    if (VideoButton* video = prizeClaimButton.Get())
        video->SignalVideoWatched().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsWindowController::ClaimPrize));
    if (engine::Button* info = PrizeInfo.Get())
        info->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &OfflineEarningsWindowController::DisplayPrize));
    _hooked = true;
    if (OfflineEarningsManager* earnings = Earnings()) earnings->TryRecalculateReward();
    // Drawn directly because RewardChanged is not subscribed until OnShow, so a change made by the
    // recalculation above would not reach this window.
    ShowReward();
}

void OfflineEarningsWindowController::OnDestroy() {
    // Without Awake there are no listeners to take off. Each removal must bind the same method as
    // its counterpart in Awake.
    if (_hooked) {
        if (engine::Button* button = claimButton.Get())
            button->OnClick().RemoveListener(
                engine::PersistentEvent::Listener::Bind(this, &OfflineEarningsWindowController::Claim));
        if (VideoButton* video = prizeClaimButton.Get())
            video->SignalVideoWatched().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsWindowController::ClaimPrize));
        if (engine::Button* info = PrizeInfo.Get())
            info->OnClick().RemoveListener(
                engine::PersistentEvent::Listener::Bind(this, &OfflineEarningsWindowController::DisplayPrize));
    }
    WindowControllerExtended::OnDestroy();
}

void OfflineEarningsWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    OfflineEarningsManager* earnings = Earnings();
    if (earnings == nullptr) return;
    if (BaseTimerController* countdown = earnings->ClaimCountdownTimer())
        countdown->SignalOnTimerStateChange().AddListener(
            TimerFollower::StateSignal::Callback::Bind(this, &OfflineEarningsWindowController::OnCountdownChanged));
    // Subscribed before the routine starts, so that a reward grown during its recalculations is
    // redrawn.
    earnings->RewardChanged.AddListener(
        base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsWindowController::ShowReward));
    // With earnings off, neither the button state nor the time text is updated, and no polling
    // runs.
    if (earnings->EarningsEnabled()) {
        RefreshClaimButton();
        _refresh = StartRoutine(RefreshRoutine());
    }
}

void OfflineEarningsWindowController::OnHide() {
    WindowControllerExtended::OnHide();
    // The routine has no exit of its own, so this is what ends the polling when the window hides.
    StopRoutine(_refresh);
    if (OfflineEarningsManager* earnings = Earnings()) {
        if (BaseTimerController* countdown = earnings->ClaimCountdownTimer())
            countdown->SignalOnTimerStateChange().RemoveListener(
                TimerFollower::StateSignal::Callback::Bind(this, &OfflineEarningsWindowController::OnCountdownChanged));
        earnings->RewardChanged.RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsWindowController::ShowReward));
    }
}

engine::Routine OfflineEarningsWindowController::RefreshRoutine() {
    while (true) {
        if (OfflineEarningsManager* earnings = Earnings()) {
            if (engine::RichTextLabel* text = playtimeText.Get())
                text->SetText(
                    Vanto::Utils::Helpers::DateTimeHelper::FormatTimeIntervalDigital(earnings->TotalPlayTime()));
            // Gold accrues by whole minutes, so at 0.25 seconds a step about 240 calls pass per
            // minute, and most find no new gold and raise no signal.
            earnings->TryRecalculateReward();
        }
        co_await engine::Seconds{RefreshInterval};
    }
}

void OfflineEarningsWindowController::RefreshClaimButton() {
    OfflineEarningsManager* earnings = Earnings();
    // Reads the manager each time instead of trusting the timer state passed to
    // OnCountdownChanged. Without a manager the button shows as disabled.
    if (AToggleableBehaviour* toggle = claimButtonToggle.Get()) toggle->SetState(earnings && earnings->CanClaim());
}

void OfflineEarningsWindowController::ShowReward() {
    RewardInstanceDisplayController* display = rewardDisplay.Get();
    OfflineEarningsManager* earnings = Earnings();
    if (display == nullptr || earnings == nullptr) return;
    // A reward that cannot be drawn must not break the window's refresh.
    try {
        // Cleared first, so a null reward leaves the display empty instead of showing the previous
        // one.
        display->CleanDisplay();
        if (const std::shared_ptr<MultiRewardInstance> reward = earnings->CurrentReward())
            display->SetRewardInstance(reward.get());
    } catch (const std::exception&) {
    }
}

void OfflineEarningsWindowController::Claim() {
    if (OfflineEarningsManager* earnings = Earnings()) earnings->ClaimCurrentReward();
    // A successful claim starts the countdown, so the button state is read again straight away.
    RefreshClaimButton();
    if (RewardInstanceDisplayController* display = rewardDisplay.Get()) display->CleanDisplay();
}

void OfflineEarningsWindowController::ClaimPrize() {
    // The accrued reward is not touched by the prize, so neither the display nor the claim button
    // needs refreshing.
    if (OfflineEarningsManager* earnings = Earnings()) earnings->ClaimPrize();
}

void OfflineEarningsWindowController::DisplayPrize() {
    if (OfflineEarningsManager* earnings = Earnings()) earnings->DisplayPrize();
}

} // namespace quarnis
