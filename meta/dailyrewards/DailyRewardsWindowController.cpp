/*
 * Keeps the day displays in step with the manager and stages a claim. Refresh derives each day's
 * state from the manager's index and claimable flag; it runs on show, on ClaimStateChanged and
 * when a claim animation ends. A click claims at once, but the gains are held here until the day's
 * animation signals FlyIn. Listeners are removed before they are added again, so repeated calls do
 * not stack them.
 */
#include "meta/dailyrewards/DailyRewardsWindowController.h"

#include "meta/dailyrewards/DailyRewardManager.h"
#include "meta/dailyrewards/DailyRewardsDayDisplay.h"

#include "runs/ui/RewardFlyIn.h"

#include "view/states/AToggleableBehaviour.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyRewardsWindowController, "Quarnis.DailyRewardsWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

using Callback = base::signals::Signal<>::Callback;

} // namespace

DailyRewardManager* DailyRewardsWindowController::Rewards() { return Service<DailyRewardManager>(); }

void DailyRewardsWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    Refresh();
    ListenToClaimState(true);
}

void DailyRewardsWindowController::OnHide() {
    // The fly-in and animation-end listeners stay on while hidden; OnDestroy removes them.
    ListenToClaimState(false);
    WindowControllerExtended::OnHide();
}

void DailyRewardsWindowController::OnDestroy() {
    // The manager and the days can outlive this window, so each listener bound to it must go
    // before the base is torn down.
    ListenToClaimState(false);
    StopWaitingForTheFlyIn();
    if (DailyRewardsDayDisplay* day = _endingDay.Get())
        day->ClaimAnimEnd.RemoveListener(Callback::Bind(this, &DailyRewardsWindowController::Refresh));
    for (const engine::Ref<DailyRewardsDayDisplay>& day : dayDisplays)
        if (DailyRewardsDayDisplay* display = day.Get())
            if (engine::Button* button = display->ClaimButton())
                button->OnClick().RemoveListener(
                    engine::PersistentEvent::Listener::Bind(this, &DailyRewardsWindowController::OnClaimClicked));
    WindowControllerExtended::OnDestroy();
}

void DailyRewardsWindowController::ListenToClaimState(bool listen) {
    DailyRewardManager* rewards = Rewards();
    if (rewards == nullptr) return;
    const Callback refresh = Callback::Bind(this, &DailyRewardsWindowController::Refresh);
    // Removing first leaves one registration however often this is called with true.
    rewards->ClaimStateChanged.RemoveListener(refresh);
    if (listen) rewards->ClaimStateChanged.AddListener(refresh);
}

void DailyRewardsWindowController::Refresh() {
    DailyRewardManager* rewards = Rewards();
    if (rewards == nullptr) return;
    const bool claimable = rewards->CanClaimReward();
    if (AToggleableBehaviour* toggle = claimableToggle.Get()) toggle->SetState(claimable);
    const auto& days = rewards->DailyRewards();
    // Days and displays are paired by position, so on differing counts the displays stay as they
    // are; the toggle above is already updated.
    if (days.size() != dayDisplays.size()) return;
    const int index = rewards->CurrentDailyRewardIndex();
    const auto claim = engine::PersistentEvent::Listener::Bind(this, &DailyRewardsWindowController::OnClaimClicked);
    for (std::size_t i = 0; i < dayDisplays.size(); ++i) {
        DailyRewardsDayDisplay* display = dayDisplays[i].Get();
        if (display == nullptr) continue;
        engine::Button* button = display->ClaimButton();
        // Taken off every day first, since the day that was claimable at the last refresh may not
        // be now.
        if (button) button->OnClick().RemoveListener(claim);
        const int day = static_cast<int>(i);
        DailyRewardState state = DailyRewardState::NotClaimed;
        // With index 2, days 0 and 1 are claimed, day 2 is ready if claimable, and the rest are
        // not claimed. At -1 no day matches either case; at an index equal to the count all are
        // claimed.
        if (day < index) {
            state = DailyRewardState::Claimed;
        } else if (day == index && claimable) {
            state = DailyRewardState::ReadyToClaim;
            if (button) button->OnClick().AddListener(claim);
        }
        display->Initialize(days[i], day, state);
    }
}

void DailyRewardsWindowController::OnClaimClicked() {
    DailyRewardManager* rewards = Rewards();
    const int index = rewards ? rewards->CurrentDailyRewardIndex() : -1;
    // Covers a missing manager, rewards not yet started, an index past the last day and an unset
    // display.
    if (index < 0 || index >= static_cast<int>(dayDisplays.size()) || !dayDisplays[index]) return;
    DailyRewardsDayDisplay* display = dayDisplays[index].Get();
    // A ClaimStateChanged raised during the claim would run Refresh and reset this day's animator
    // before its claim animation plays.
    ListenToClaimState(false);
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
    if (rewards->TryClaimCurrentReward(currencies, items)) {
        // The gains fly once, when the day's animation reaches the moment for it.
        StopWaitingForTheFlyIn();
        _flyingDay = display;
        _currencies = std::move(currencies);
        _items = std::move(items);
        display->AnimationClaimSignal.AddListener(Callback::Bind(this, &DailyRewardsWindowController::FlyIn));
    }
    const Callback refresh = Callback::Bind(this, &DailyRewardsWindowController::Refresh);
    // Only the latest claimed day may trigger the refresh; an earlier one still waiting is dropped
    // first.
    if (DailyRewardsDayDisplay* ending = _endingDay.Get()) ending->ClaimAnimEnd.RemoveListener(refresh);
    _endingDay = display;
    display->ClaimAnimEnd.AddListener(refresh);
    ListenToClaimState(true);
    // Played last, when both signals of the day already have their listeners.
    display->PlayClaimAnim();
}

void DailyRewardsWindowController::FlyIn() {
    // Moved into locals first, because StopWaitingForTheFlyIn clears the fields. It also removes
    // the listener, so a repeated animation event cannot fly the same gains again.
    const auto currencies = std::move(_currencies);
    const auto items = std::move(_items);
    StopWaitingForTheFlyIn();
    RewardFlyIn::Perform(currencies, items, nullptr);
}

void DailyRewardsWindowController::StopWaitingForTheFlyIn() {
    if (DailyRewardsDayDisplay* day = _flyingDay.Get())
        day->AnimationClaimSignal.RemoveListener(Callback::Bind(this, &DailyRewardsWindowController::FlyIn));
    _flyingDay = nullptr;
    _currencies = nullptr;
    _items = nullptr;
}

} // namespace quarnis
