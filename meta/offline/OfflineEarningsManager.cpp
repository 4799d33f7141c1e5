/*
 * Builds up gold and materials from a saved start time and pays them out on a claim.
 * TryRecalculateReward works out what is due for the whole period and adds only the difference to
 * the saved reward, so repeated calls do not pay the same minutes twice. A claim pays the saved
 * reward and then starts a new period, with a new start time, an empty reward and a restarted
 * countdown. The prize from remote config is claimed on its own path and leaves the period alone.
 * Stat and timer changes refresh the notification count.
 */
#include "meta/offline/OfflineEarningsManager.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentManager.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "services/notifications/GlobalNotificationHolder.h"
#include "services/records/EventRewardCollected.h"

#include "combat/units/PlayerAttributesStatic.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimerState.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "meta/records/TimeRewardSO.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(OfflineEarningsManager, "Quarnis.OfflineEarningsManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

// The amount of that currency among the reward's direct leaves.
std::int64_t AmountOf(const MultiRewardInstance& reward, const ABaseCurrencyDefinition* currency) {
    std::int64_t sum = 0;
    if (!reward.Rewards() || currency == nullptr) return 0;
    for (const std::shared_ptr<IRewardInstance>& child : *reward.Rewards()) {
        const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(child.get());
        // Currencies are compared by definition object, and several leaves of the same currency
        // are added up. Leaves inside a nested reward are not counted.
        if (leaf != nullptr && leaf->CurrencyDefinition().get() == currency) sum += leaf->Amount().Value();
    }
    return sum;
}

void Add(MultiRewardInstance& reward, const std::shared_ptr<CurrencyDefinitionInt>& currency, std::int64_t amount) {
    CurrencyRewardsExtensionMethods::SimplifyAndAdd(
        reward, CurrencyRewardsExtensionMethods::CreateCurrencyRewardInstance(currency, amount));
}

// The start time is both written and measured with this clock, so their difference does not mix
// two time sources while the timer service stays available.
base::runtime::DateTime Now() {
    if (ITimerManager* timers = Service<ITimerManager>()) return timers->GetCurrentLocalDateTime();
    return base::runtime::DateTime::Now();
}

} // namespace

TimeRewardSO* OfflineEarningsManager::Save() { return SaveData::IsLoaded() ? SaveData::TimeReward() : nullptr; }

float OfflineEarningsManager::StatValue() const {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    // A missing stat reads as 0, which EarningsEnabled takes as switched off.
    return stats && stats->OfflineEarnings() ? stats->OfflineEarnings()->CurrentValue() : 0.0f;
}

bool OfflineEarningsManager::EarningsEnabled() const { return StatValue() > 0; }

int OfflineEarningsManager::EarningsPerMinute() const {
    // A stat of 2.5 gives 2 and one of 3.5 gives 4.
    return static_cast<int>(std::nearbyint(StatValue())); // halves to even under the default rounding
}

bool OfflineEarningsManager::CanClaim() const {
    const BaseTimerController* timer = claimCountdownTimer.Get();
    // Without a countdown timer there is nothing to wait for, and only the stat decides.
    return (timer == nullptr || !timer->IsRunning()) && EarningsEnabled();
}

float OfflineEarningsManager::TotalPlayTime() const {
    const TimeRewardSO* save = Save();
    // MinValue marks a period that was never started. Without this test the time since that date
    // would count as a full period.
    if (save == nullptr || save->StartTimeReward().dateTime == base::runtime::DateTime::MinValue) return 0;
    const double seconds = (Now() - save->StartTimeReward().dateTime).TotalSeconds();
    // A clock set back gives 0 instead of a negative time, and the upper bound ends the growth:
    // with a maximum of 3600, both 3600 and 5000 seconds count as 3600.
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(maxEarningTimeSeconds)));
}

std::shared_ptr<MultiRewardInstance> OfflineEarningsManager::CurrentReward() const {
    TimeRewardSO* save = Save();
    if (save == nullptr) return nullptr;
    const std::shared_ptr<MultiRewardInstance>& reward = save->CurrentOfflineReward();
    // A leaf whose currency is no longer known could never be paid: start again from nothing, keeping
    // the start time, so the next recalculation pays all that is due.
    const std::shared_ptr<CurrencyDefinitions> known = GlobalData::Get<CurrencyDefinitions>();
    if (reward->Rewards())
        for (const std::shared_ptr<IRewardInstance>& child : *reward->Rewards()) {
            // Children that are not currency rewards are left as they are.
            const auto* leaf = dynamic_cast<const ICurrencyRewardInstance*>(child.get());
            if (leaf == nullptr) continue;
            const std::shared_ptr<ABaseCurrencyDefinition>& currency = leaf->CurrencyDefinition();
            std::shared_ptr<ABaseCurrencyDefinition> found;
            // An id the currencies do not hold reads as a placeholder definition.
            if (!currency || (known && !known->TryGetDefinition(currency->SaveID(), found))) {
                engine::Log::Warning(std::string(PrizeWarningsContext) +
                                         "The saved offline reward names an unknown currency and starts empty",
                                     this);
                save->SetCurrentOfflineReward(std::make_shared<MultiRewardInstance>());
                // The loop runs over the list of the reward just replaced, which may no longer
                // exist, so it has to end before the next step. The new reward is read from the
                // save again below.
                break;
            }
        }
    return save->CurrentOfflineReward();
}

// Gold sets the pace: materials are drawn only in a call that also adds gold. Nothing is taken
// away, so a lower rate leaves the saved amounts standing until the due gold passes them.
void OfflineEarningsManager::TryRecalculateReward() {
    TimeRewardSO* save = Save();
    if (save == nullptr || !goldCurrency) return;
    const std::shared_ptr<MultiRewardInstance> saved = CurrentReward();
    // The additions are made on a copy and stored in one step at the end, so the return for
    // nothing new due writes nothing.
    const std::shared_ptr<MultiRewardInstance> reward =
        saved ? std::static_pointer_cast<MultiRewardInstance>(saved->GetCopy(false))
              : std::make_shared<MultiRewardInstance>();
    const float seconds = TotalPlayTime();
    const std::int64_t gold = AmountOf(*reward, goldCurrency.get());
    // Only whole minutes count: 605 seconds at 3 per minute make 10 minutes and 30 gold. If the
    // saved reward already holds 12, the step below adds 18.
    const std::int64_t due = static_cast<std::int64_t>(std::floor(seconds / 60.0f)) * EarningsPerMinute();
    if (due <= gold) return;
    Add(*reward, goldCurrency, due - gold);

    const int level = offlineEarningsTalent ? offlineEarningsTalent->CurrentLevel() : 0;
    // For the materials f has two uses: it is the amount each would reach on average over the full
    // time, and the ceiling above which none is drawn.
    const int f = randomSetup.GetMaterialValue(level);
    const std::size_t n = materialCurrencies.size();
    std::vector<std::int64_t> current(n);
    std::vector<std::int64_t> added(n, 0);
    std::int64_t sum = 0;
    for (std::size_t m = 0; m < n; ++m) {
        current[m] = AmountOf(*reward, materialCurrencies[m].get());
        sum += current[m];
    }
    // The target covers all materials together and grows evenly with time: 3 materials with f at
    // 10 aim at 30 for the full time and at about 15 for half of it. Subtracting what is already
    // held leaves the units still to draw.
    const float target = seconds * (static_cast<float>(static_cast<std::int64_t>(n) * f) / maxEarningTimeSeconds);
    const float spread = target - static_cast<float>(sum);
    // The allowed lead over the lowest material, in whole units: 25 percent with f at 10 is 2.5,
    // cut to 2.
    const std::int64_t limit =
        static_cast<std::int64_t>(std::floor(maxRandomMaterialDifferencePercentage / 100.0f * f));
    // Draws as many units as the spread has whole ones: 6.4 runs i from 0 to 5, six draws, and 0.8
    // draws none. The fraction is not lost, because the next call computes the target from the
    // full time again. With no materials the spread cannot reach 1, so min_element below never
    // gets an empty range.
    for (std::int64_t i = 0; spread >= 1 && static_cast<float>(i) <= spread - 1; ++i) {
        const std::int64_t low = *std::min_element(current.begin(), current.end());
        Vanto::Utils::Helpers::Random::WeightedRandomBag<std::size_t> bag;
        // Every material that passes has the same chance. With the lowest at 3 and a limit of 2,
        // one at 5 may still be drawn and reach 6; it then sits out until the lowest has risen.
        for (std::size_t m = 0; m < n; ++m)
            if (current[m] - low <= limit && current[m] < f) bag.AddEntry(m, 1);
        std::size_t drawn = 0;
        // The lowest material always passes the lead test when the limit is not negative, so an
        // empty bag then means that all have reached f.
        if (!bag.TryGetRandom(drawn)) break;
        // The two counts differ on purpose: current includes what the reward already held and
        // steers the draw, while added holds only the new units that go into the reward.
        ++added[drawn];
        ++current[drawn];
    }
    for (std::size_t m = 0; m < n; ++m) Add(*reward, materialCurrencies[m], added[m]);
    // Stored before the signal, so listeners that read the current reward see the new amounts.
    save->SetCurrentOfflineReward(reward);
    RewardChanged.Dispatch();
}

// The start time and the reward must be reset together. Emptying the reward alone would make the
// next recalculation pay the whole past period again.
void OfflineEarningsManager::StartAccrualNow() {
    TimeRewardSO* save = Save();
    if (save == nullptr) return;
    save->SetStartTimeReward(Now());
    save->SetCurrentOfflineReward(std::make_shared<MultiRewardInstance>());
    if (BaseTimerController* timer = claimCountdownTimer.Get()) timer->StartTimer(countdownSeconds);
}

void OfflineEarningsManager::RewardClaimed() { StartAccrualNow(); }

void OfflineEarningsManager::TryEnableEarningsFirstTime() {
    const TimeRewardSO* save = Save();
    if (save == nullptr || !EarningsEnabled()) return;
    // Runs only while no start time is saved; a stat that falls to 0 and rises again keeps the
    // running period.
    if (save->StartTimeReward().dateTime == base::runtime::DateTime::MinValue) StartAccrualNow();
}

void OfflineEarningsManager::TrackClaim(const std::shared_ptr<IRewardInstance>& reward, bool adWatchClaim) const {
    const GameModeManager* worlds = Service<GameModeManager>();
    EventRewardCollected event(RewardType::OfflineEarnings, reward, "OfflineEarnings",
                               worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal, false,
                               adWatchClaim);
    if (EventAggregator* events = Game::EventAggregator()) events->Trigger(event);
}

void OfflineEarningsManager::DisplayPrize() const {
    IWindowManager* windows = Service<IWindowManager>();
    if (!InfoWindowDefinition || windows == nullptr) return;
    windows->OpenWindowOnRoot(InfoWindowDefinition, ObjectValue::Of(_prizeReward));
}

void OfflineEarningsManager::UpdateNotification() const {
    if (notification) notification->SetOwnNotificationsCount(CanClaim() ? 1 : 0);
}

// Only shows a reward and pays nothing; the claim methods call it after the payment has gone
// through.
bool OfflineEarningsManager::OpenClaimWindow(const std::shared_ptr<IRewardInstance>& shown) const {
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->ClaimWindow()) return false;
    windows->OpenWindowOnRoot(provider->ClaimWindow(), ObjectValue::Of(shown));
    return true;
}

bool OfflineEarningsManager::ClaimCurrentReward() {
    const std::shared_ptr<MultiRewardInstance> reward = CurrentReward();
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // The reward is paid whole or not at all: if it cannot be fully claimed, it stays in the save
    // for a later try.
    if (!reward || claimer == nullptr || !claimer->CanBeFullyClaimed(reward)) return false;
    if (!claimer->TryClaimSilently(reward, false)) return false;
    // The result is ignored because the reward is already paid; a missing window must not keep the
    // new period from starting.
    OpenClaimWindow(reward);
    // This replaces the saved reward, but the local pointer keeps the claimed one alive for the
    // tracking below.
    RewardClaimed();
    TrackClaim(reward, false);
    return true;
}

bool OfflineEarningsManager::ClaimPrize() {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    if (!_prizeReward || claimer == nullptr) return false;
    // One instance is created and then checked, paid, shown and tracked, so all four steps deal
    // with the same contents.
    const std::shared_ptr<IRewardInstance> reward = _prizeReward->CreateReward(false);
    if (!reward || !claimer->CanBeFullyClaimed(reward) || !claimer->TryClaimSilently(reward, false)) return false;
    OpenClaimWindow(CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(reward));
    TrackClaim(reward, true);
    return true;
}

void OfflineEarningsManager::OnStatChanged() {
    // Has to come before the count: a first start also starts the countdown, and CanClaim depends
    // on that timer.
    TryEnableEarningsFirstTime();
    UpdateNotification();
}

void OfflineEarningsManager::OnTimerStateChanged(TimerState state) {
    if (state != TimerState::Undefined) UpdateNotification();
}

engine::Routine OfflineEarningsManager::ServiceLoadingRoutine() {
    if (TalentManager* talents = Service<TalentManager>())
        talents->TalentsLoaded.AddListener(
            base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsManager::OnTalentsLoaded));
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    if (stats && stats->OfflineEarnings())
        stats->OfflineEarnings()->ValueChanged.AddListener(
            base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsManager::OnStatChanged));
    if (BaseTimerController* timer = claimCountdownTimer.Get())
        timer->SignalOnTimerStateChange().AddListener(
            TimerFollower::StateSignal::Callback::Bind(this, &OfflineEarningsManager::OnTimerStateChanged));
    // Tells OnDestroy that the listeners were added, as the object can be destroyed before this
    // routine has run.
    _subscribed = true;
    // The listeners report only later changes, so the first count is set by hand.
    UpdateNotification();
    RemoteConfigFetcher::DoWhenFetchFinished(
        CallbackPromise::Action::FromLambda([self = engine::Ref<OfflineEarningsManager>(this)] {
            OfflineEarningsManager* manager = self.Get();
            if (manager == nullptr) return;
            manager->RemotePrizeReward.UpdateValue<std::shared_ptr<IRewardDefinition>>(
                [self](const std::shared_ptr<IRewardDefinition>& prize, RemoteUpdateResolveResult result) {
                    // The reference is tested again, since the manager may have been destroyed
                    // between the end of the fetch and this answer.
                    OfflineEarningsManager* owner = self.Get();
                    // A failed or empty answer keeps the prize that was set before.
                    if (owner != nullptr && result == RemoteUpdateResolveResult::Success && prize)
                        owner->_prizeReward = prize;
                },
                TypeAllowList::Of<IRewardDefinition>(), true);
        }));
    co_return;
}

void OfflineEarningsManager::OnDestroy() {
    if (_subscribed) {
        // The services and stats are looked up again and tested one by one, because some may
        // already be gone at this point.
        if (TalentManager* talents = Service<TalentManager>())
            talents->TalentsLoaded.RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsManager::OnTalentsLoaded));
        const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
        if (stats && stats->OfflineEarnings())
            stats->OfflineEarnings()->ValueChanged.RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &OfflineEarningsManager::OnStatChanged));
        if (BaseTimerController* timer = claimCountdownTimer.Get())
            timer->SignalOnTimerStateChange().RemoveListener(
                TimerFollower::StateSignal::Callback::Bind(this, &OfflineEarningsManager::OnTimerStateChanged));
    }
    ALoadableServiceManager<OfflineEarningsManager>::OnDestroy();
}

} // namespace quarnis
