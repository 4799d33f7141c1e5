/*
 * Hands out a list of daily rewards one at a time, gated by a timer that runs to the next local
 * midnight. The progress is a single index in the save: -1 before the rewards have started, then
 * the day to claim next, and the list's size once all are taken. The first launch sets it to 0 and
 * starts the initial timer; a successful claim raises it, saves and restarts the timer. Timer
 * changes are passed on through ClaimStateChanged and refresh the notification count.
 */
#include "meta/dailyrewards/DailyRewardManager.h"

#include "meta/chests/ChestRewardInstance.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "services/notifications/GlobalNotificationHolder.h"
#include "services/records/EventRewardCollected.h"

#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimerFollower.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/records/IMultiRewardInstance.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "base/runtime/DateTime.h"
#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyRewardManager, "Quarnis.DailyRewardManager", "Quarnis", engine::ScriptBehaviour);

namespace {

// Lives as long as the program, because DailyRewards() returns a reference and needs an empty list
// to refer to when no definition is set.
const std::vector<std::shared_ptr<IRewardDefinition>> kNoDays;

// Every chest reward of the tree, in tree order.
void CollectChests(const std::shared_ptr<IRewardInstance>& node, std::vector<std::shared_ptr<IRewardInstance>>& found) {
    if (!node) return;
    // Kept as the IRewardInstance pointer, which OpenChestWindows passes on as the window's
    // context.
    if (dynamic_cast<const ChestRewardInstance*>(node.get()) != nullptr) found.push_back(node);
    // Not an else: a chest that is a multi reward as well is also searched. A multi reward of
    // chest A, a nested multi reward with chest B, and chest C yields A, B, C.
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(node.get()))
        if (const std::shared_ptr<RewardInstanceList>& children = multi->Rewards())
            for (const std::shared_ptr<IRewardInstance>& child : *children) CollectChests(child, found);
}

// Time left until the next local midnight; none at midnight itself.
double SecondsToNextMidnight() {
    ITimerManager* timers = Service<ITimerManager>();
    const base::runtime::DateTime now =
        timers != nullptr ? timers->GetCurrentLocalDateTime() : base::runtime::DateTime::Now();
    // The date alone is today's midnight. At 22:30 the next midnight is 1.5 hours away, which
    // gives 5400 seconds.
    const base::runtime::DateTime today = now.Date();
    if (now == today) return 0;
    return (today.AddDays(1) - now).TotalSeconds();
}

} // namespace

const std::vector<std::shared_ptr<IRewardDefinition>>& DailyRewardManager::DailyRewards() const {
    return rewardsDefinition ? rewardsDefinition->DailyRewards() : kNoDays;
}

int DailyRewardManager::CurrentDailyRewardIndex() const {
    // The -1 for a save that isn't loaded is also what marks rewards that haven't started, so
    // nothing can be claimed in either case.
    return SaveData::IsLoaded() ? SaveData::AppData()->CurrentDailyRewardIndex() : -1;
}

void DailyRewardManager::SetCurrentDailyRewardIndex(int value) {
    // Without a loaded save the value is dropped, not kept for later.
    if (SaveData::IsLoaded()) SaveData::AppData()->SetCurrentDailyRewardIndex(value);
}

bool DailyRewardManager::RewardsAvailable() const {
    // The size is cast to int because comparing -1 with an unsigned size would turn it into a huge
    // number. Unlike CanClaimReward, this ignores the timer and is also true at -1.
    return CurrentDailyRewardIndex() < static_cast<int>(DailyRewards().size());
}

bool DailyRewardManager::CanClaimReward() const {
    const int index = CurrentDailyRewardIndex();
    const BaseTimerController* timer = dailyTimer.Get();
    // With seven days the indices 0 to 6 can be claimed and 7 means all are taken. A missing timer
    // counts as one that has run out.
    return index >= 0 && index < static_cast<int>(DailyRewards().size()) && (timer == nullptr || !timer->IsRunning());
}

void DailyRewardManager::ExpireDailyReward() {
    if (BaseTimerController* timer = dailyTimer.Get()) timer->ExpireTimer(true, false);
}

bool DailyRewardManager::IsDailyTimerRunning() {
    BaseTimerController* timer = dailyTimer.Get();
    return timer != nullptr && timer->IsRunning();
}

base::runtime::TimeSpan DailyRewardManager::DailyTimerRemaining() {
    BaseTimerController* timer = dailyTimer.Get();
    return timer != nullptr ? timer->GetRemainingTimeSpan() : base::runtime::TimeSpan();
}

void DailyRewardManager::Awake() {
    AServiceManager<DailyRewardManager>::Awake();
    quarnis::RegisterService<IDailyRewardTimer>(this);
    if (BaseTimerController* timer = dailyTimer.Get()) {
        // Connected before StartRewardsOnFirstLaunch can run, so the listener is in place when the
        // initial timer starts.
        timer->SignalOnTimerStateChange().AddListener(
            TimerFollower::StateSignal::Callback::Bind(this, &DailyRewardManager::OnTimerStateChanged));
        _subscribed = true;
    }
    // Created before the save loaded, the rewards would never start: wait for it.
    SaveData::DoWhenLoaded(SaveData::Action::Bind(this, &DailyRewardManager::StartRewardsOnFirstLaunch));
    // Needed even with a loaded save, since StartRewardsOnFirstLaunch returns without a refresh
    // once the rewards have started.
    UpdateNotification();
}

void DailyRewardManager::StartRewardsOnFirstLaunch() {
    // Any index from 0 up means an earlier launch did this; going on would throw the player back
    // to the first day.
    if (CurrentDailyRewardIndex() >= 0) return;
    // The timer starts while the index is still -1. The other way round, the first day would be
    // claimable for a moment, with index 0 and no timer running.
    if (BaseTimerController* timer = dailyTimer.Get()) timer->StartTimer(initialTimerDuration);
    SetCurrentDailyRewardIndex(0);
    ClaimStateChanged.Dispatch();
    UpdateNotification();
}

void DailyRewardManager::OnDestroy() {
    if (_subscribed)
        if (BaseTimerController* timer = dailyTimer.Get())
            timer->SignalOnTimerStateChange().RemoveListener(
                TimerFollower::StateSignal::Callback::Bind(this, &DailyRewardManager::OnTimerStateChanged));
    _subscribed = false;
    quarnis::UnregisterService<IDailyRewardTimer>(this);
    AServiceManager<DailyRewardManager>::OnDestroy();
}

void DailyRewardManager::OnTimerStateChanged(TimerState state) {
    ClaimStateChanged.Dispatch();
    // Listeners hear of every state, but Undefined leaves the notification count as it was.
    if (state != TimerState::Undefined) UpdateNotification();
}

void DailyRewardManager::UpdateNotification() const {
    if (notification) notification->SetOwnNotificationsCount(CanClaimReward() ? 1 : 0);
}

void DailyRewardManager::OpenChestWindows(const std::shared_ptr<IRewardInstance>& reward) const {
    std::vector<std::shared_ptr<IRewardInstance>> chests;
    CollectChests(reward, chests);
    // A reward without chests opens no window here.
    if (chests.empty()) return;
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    if (claimer != nullptr) claimer->TryClaimSilently(reward, false);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->ClaimWindow()) return;
    // Each chest gets a window of its own, requested in tree order.
    for (const std::shared_ptr<IRewardInstance>& chest : chests)
        windows->OpenWindowOnRoot(provider->ClaimWindow(), ObjectValue::Of(chest));
}

void DailyRewardManager::TrackClaim(const std::shared_ptr<IRewardInstance>& reward, int index) const {
    const GameModeManager* worlds = Service<GameModeManager>();
    // The index counts from 0 and the label from 1, so index 0 is reported as "Day 1". Without a
    // GameModeManager the difficulty is reported as Normal.
    EventRewardCollected event(RewardType::DailyReward, reward, "Day " + std::to_string(index + 1),
                               worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal, false,
                               false);
    if (EventAggregator* events = Game::EventAggregator()) events->Trigger(event);
}

bool DailyRewardManager::TryClaimCurrentReward(std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& currencies,
                                               std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& items) {
    // Cleared first, so a refused claim leaves both lists null and not holding an earlier result.
    currencies = nullptr;
    items = nullptr;
    const int index = CurrentDailyRewardIndex();
    // Passing CanClaimReward also proves that the index is at least 0 and the save is loaded,
    // which the list access and the AppData() calls below rely on.
    if (index >= static_cast<int>(DailyRewards().size()) || !CanClaimReward()) return false;
    const std::shared_ptr<IRewardDefinition>& day = DailyRewards()[static_cast<std::size_t>(index)];
    const std::shared_ptr<IRewardInstance> reward = day ? day->CreateReward(false) : nullptr;
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // The last check before anything changes: on a refusal the index, the save and the timer stay
    // as they were, and the same day can be tried again.
    if (!reward || claimer == nullptr || !claimer->CanBeFullyClaimed(reward)) return false;
    OpenChestWindows(reward);
    claimer->TryClaimSilently(reward, false, currencies, items);
    // Uses the index read at the start, so the event names the day just claimed and not the next
    // one.
    TrackClaim(reward, index);
    SetCurrentDailyRewardIndex(index + 1);
    if (ITimerManager* timers = Service<ITimerManager>())
        SaveData::AppData()->SetDailyRewardOpenedTicks(timers->GetCurrentLocalTicks());
    // Comes after the new index and the opening time are set, so that both are part of this save.
    SaveData::AppData()->Save();
    if (BaseTimerController* timer = dailyTimer.Get()) timer->StartTimer(SecondsToNextMidnight());
    return true;
}

} // namespace quarnis
