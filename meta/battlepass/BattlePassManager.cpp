/*
 * Runs the season pass on top of the save. Loading migrates old data, hooks enemy deaths and
 * requests the remote season list and skip price; the answer to the season request picks the
 * current season. Kills gather in a temporary counter and are credited at the end of a level,
 * where they can raise the tier or grow the bonus bank. The save is looked up at each use, so
 * getters give neutral values and setters do nothing until it is loaded. The season pointer refers
 * into the season list or to the universal definition, so it must be reset whenever that list is
 * replaced.
 */
#include "meta/battlepass/BattlePassManager.h"

#include "meta/battlepass/BattlePassAllowList.h"
#include "meta/battlepass/BattlePassSO.h"
#include "meta/battlepass/BattlePassTierDefinition.h"
#include "meta/battlepass/IBattlePassSeasonDefinition.h"
#include "meta/battlepass/UniversalBattlePassSeasonDefinition.h"

#include "meta/chests/RandomDistributedCurrencyIntRewardDefinition.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/timers/ITimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "combat/units/IGameLevelManager.h"

#include "services/records/IEndOfLevelQueue.h"

#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "meta/records/BattlePassTierData.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/AGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassManager, "Quarnis.BattlePassManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

using LevelsCallback = base::runtime::Delegate<void(IGameLevelManager*)>;

// The callers treat whatever is not Free as Pass, so without this throw a third type would read or
// write the pass track.
void CheckType(PremiumRewardType type) {
    if (type != PremiumRewardType::Free && type != PremiumRewardType::Pass)
        throw std::out_of_range("type: not a battle-pass reward track");
}

// An id the currencies do not hold reads as a placeholder definition, which is no currency either.
bool IsKnownCurrency(const CurrencyAmountInt& price) {
    const std::shared_ptr<ABaseCurrencyDefinition>& currency = price.CurrencyDefinition();
    if (!currency) return false;
    const std::shared_ptr<CurrencyDefinitions> known = GlobalData::Get<CurrencyDefinitions>();
    std::shared_ptr<ABaseCurrencyDefinition> found;
    // While the currency table is missing there is nothing to check against, so the price counts
    // as known.
    return !known || known->TryGetDefinition(currency->SaveID(), found);
}

} // namespace

// Null stands for a save that is not loaded yet, and callers must test for it.
BattlePassSO* BattlePassManager::Save() { return SaveData::IsLoaded() ? SaveData::BattlePass() : nullptr; }

// Ownership is tied to the season id, so a new season locks the pass without any clearing: with
// "s1" bought, the pass is open in "s1" and locked in "s2".
bool BattlePassManager::PassUnlocked() {
    const BattlePassSO* save = Save();
    if (_currentSeasonDefinition == nullptr || save == nullptr) return false;
    const std::vector<std::string>& bought = save->PurchasedSeasons();
    return std::find(bought.begin(), bought.end(), _currentSeasonDefinition->SeasonId()) != bought.end();
}

// The number can exceed MaxTier, as bonus tiers are counted on from it: with 30 tiers, 32 means
// two bonus tiers gained.
int BattlePassManager::CurrentTier() const {
    const BattlePassSO* save = Save();
    return save ? save->CurrentTier() : 0;
}

void BattlePassManager::SetCurrentTier(int tier) {
    BattlePassSO* save = Save();
    if (save == nullptr) return;
    // The tier is stored before the signal, so a listener that calls CurrentTier reads the new
    // value. It is not clamped, because bonus tiers lie past MaxTier.
    save->SetCurrentTier(tier);
    CurrentTierChanged.Dispatch(tier);
}

int BattlePassManager::MaxTier() const { return _currentSeasonDefinition ? _currentSeasonDefinition->MaxTier() : 0; }

int BattlePassManager::BonusBankTierCount() const {
    return _currentSeasonDefinition ? _currentSeasonDefinition->BonusBankTiers() : 0;
}

int BattlePassManager::BonusBankBuffer() const {
    const BattlePassSO* save = Save();
    return save ? save->BonusBankBuffer() : 0;
}

int BattlePassManager::BonusBankTotalMatAmount() const {
    return _currentSeasonDefinition ? _currentSeasonDefinition->BonusBankRewardMaterialAmount()
                                    : DefaultBonusBankAmount;
}

int BattlePassManager::CurrentKilledEnemies() const {
    const BattlePassSO* save = Save();
    // Adding the uncredited kills lets progress move during a level: 12 saved and 5 since then
    // read as 17.
    return save ? save->CurrentKilledEnemies() + _currentKilledEnemiesTmp : 0;
}

int BattlePassManager::CurrentTargetKilledEnemies() {
    if (_currentSeasonDefinition == nullptr) return 0;
    // This case comes before the tier lookup: a holder at tier 30 of 30 gets the bank's
    // requirement instead of a search for tier 31.
    if (PassUnlocked() && CurrentTier() >= MaxTier()) return _currentSeasonDefinition->BonusBankRequiredKilledEnemies();
    const BattlePassTierDefinition* next = _currentSeasonDefinition->GetTierDefinition(CurrentTier() + 1);
    return next ? next->requiredKilledEnemies : 0;
}

int BattlePassManager::CurrentTargetBonusBankKilledEnemies() const {
    return _currentSeasonDefinition ? _currentSeasonDefinition->BonusBankRequiredKilledEnemies() : 0;
}

int BattlePassManager::CurrentSeasonIndex() const {
    return _currentSeasonDefinition ? _currentSeasonDefinition->SeasonIndex() : 0;
}

std::string BattlePassManager::CurrentSeasonID() const {
    return _currentSeasonDefinition ? _currentSeasonDefinition->SeasonId() : std::string();
}

bool BattlePassManager::HasSeenLatestSeason() const {
    const BattlePassSO* save = Save();
    return save && save->HasSeenLatestSeason();
}

// A change is a change of the season's state for its views (the panel's "NewSeason" ends).
void BattlePassManager::SetHasSeenLatestSeason(bool seen) {
    BattlePassSO* save = Save();
    // Returning on an equal value lets a SeasonStateChanged listener call this setter again
    // without starting an endless round of dispatches.
    if (save == nullptr || save->HasSeenLatestSeason() == seen) return;
    save->SetHasSeenLatestSeason(seen);
    SeasonStateChanged.Dispatch();
}

const std::vector<std::string>* BattlePassManager::PurchasedSeasons() const {
    const BattlePassSO* save = Save();
    // The pointer leads into the save's own list, so read it at once and do not keep it across
    // changes to the save.
    return save ? &save->PurchasedSeasons() : nullptr;
}

const BattlePassTierDefinition* BattlePassManager::GetTierDefinition(int tier) const {
    return _currentSeasonDefinition ? _currentSeasonDefinition->GetTierDefinition(tier) : nullptr;
}

std::shared_ptr<IRewardDefinition> BattlePassManager::GetTierReward(const BattlePassTierDefinition& tier,
                                                                    PremiumRewardType type) {
    CheckType(type);
    return type == PremiumRewardType::Free ? tier.freeReward : tier.passReward;
}

bool BattlePassManager::GetTierRewardClaimed(int tier, PremiumRewardType type) const {
    CheckType(type);
    const BattlePassSO* save = Save();
    if (save == nullptr || tier <= 0) return false;
    const BattlePassTierData data = save->GetDataForTier(tier);
    return type == PremiumRewardType::Free ? data.FreeRewardClaimed : data.PassRewardClaimed;
}

void BattlePassManager::SetTierRewardClaimed(int tier, PremiumRewardType type, bool claimed) {
    CheckType(type);
    BattlePassSO* save = Save();
    if (save == nullptr || tier <= 0) return;
    // This is a copy, so the new flag reaches the save through SetDataForTier below. Starting from
    // the stored record keeps the other track's flag.
    BattlePassTierData data = save->GetDataForTier(tier);
    (type == PremiumRewardType::Free ? data.FreeRewardClaimed : data.PassRewardClaimed) = claimed;
    save->SetDataForTier(tier, data);
}

bool BattlePassManager::HasAnyUnclaimedRewards() {
    const bool pass = PassUnlocked();
    // Tiers past MaxTier have no rewards of their own to check. At tier 33 of 30 the loop covers 1
    // to 30, and the bonus tiers count through the bank. Without a season the limit is 0 and the
    // loop is skipped.
    const int last = std::min(CurrentTier(), MaxTier());
    for (int tier = 1; tier <= last; ++tier) {
        if (!GetTierRewardClaimed(tier, PremiumRewardType::Free)) return true;
        if (pass && !GetTierRewardClaimed(tier, PremiumRewardType::Pass)) return true;
    }
    return BonusBankBuffer() > 0;
}

// With 30 tiers and 10 bonus tiers, tier 39 gives 9 < 10 and may advance, while tier 40 may not.
// Below the last tier the difference is negative and passes too, so SkipTier tests for an ordinary
// tier first.
bool BattlePassManager::CanGainBonusTier() {
    return PassUnlocked() && CurrentTier() - MaxTier() < BonusBankTierCount();
}

void BattlePassManager::NextBonusBankTier() {
    BattlePassSO* save = Save();
    if (_currentSeasonDefinition == nullptr || save == nullptr) return;
    // The share goes into the bank before SetCurrentTier dispatches, so listeners see both in
    // step: a bank of 100 with a share of 50 reads 150 by then. The limit is left to the callers,
    // which ask CanGainBonusTier.
    save->SetBonusBankBuffer(save->BonusBankBuffer() + _currentSeasonDefinition->BonusBankRewardMaterialAmount());
    SetCurrentTier(CurrentTier() + 1);
}

void BattlePassManager::SkipTier() {
    // The event is sent before the tier moves, so it carries the tier being left: a skip from 7 to
    // 8 reports 7. Kills are not touched, so progress made so far counts toward the following
    // tier.
    TrackBattlePassInfo(nullptr, CurrentTier(), PremiumRewardType::Free, EventBattlePass::EventType::Skip,
                        SkipTierPrice());
    if (CurrentTier() < MaxTier())
        SetCurrentTier(CurrentTier() + 1);
    else if (CanGainBonusTier())
        NextBonusBankTier();
}

std::shared_ptr<IRewardInstance> BattlePassManager::GetCurrentBonusBankReward() const {
    // Without a season there is no currency list to pay from, and TryClaimBonusBank takes the
    // empty instance as a refusal.
    if (_currentSeasonDefinition == nullptr) return std::make_shared<EmptyRewardInstance>();
    RandomDistributedCurrencyIntRewardDefinition definition(_currentSeasonDefinition->BonusBankCurrencies(),
                                                            BonusBankBuffer());
    return definition.CreateReward(false);
}

bool BattlePassManager::TryClaimBonusBank() {
    BattlePassSO* save = Save();
    if (save == nullptr || save->BonusBankBuffer() <= 0) return false;
    // One instance serves the check, the claim, the window and the event, so what is shown and
    // reported is what was paid.
    const std::shared_ptr<IRewardInstance> reward = GetCurrentBonusBankReward();
    if (!reward || dynamic_cast<const EmptyRewardInstance*>(reward.get()) != nullptr) return false;
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    if (claimer == nullptr || !claimer->CanBeFullyClaimed(reward)) return false;
    // A silent claim that fails keeps the bank: emptying it would lose the currency.
    if (!claimer->TryClaimSilently(reward, false)) return false;
    // The reward is already paid here, so a missing window service or claim window skips the
    // display and the claim still completes.
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (IWindowManager* windows = Service<IWindowManager>(); windows && provider && provider->ClaimWindow())
        windows->OpenWindowOnRoot(provider->ClaimWindow(), ObjectValue::Of(reward));
    TrackBattlePassInfo(reward, CurrentTier(), PremiumRewardType::Pass, EventBattlePass::EventType::Claim,
                        CurrencyAmountInt());
    // The bank is emptied last: the reward is built from this buffer, and each refusal above must
    // leave it as it was.
    save->SetBonusBankBuffer(0);
    return true;
}

bool BattlePassManager::TryPurchaseCurrentSeason() {
    BattlePassSO* save = Save();
    if (_currentSeasonDefinition == nullptr || save == nullptr) return false;
    // The purchase is saved before the signal, so PassUnlocked is already true for the listeners.
    // A repeated call for the same season dispatches again and returns true.
    save->SetSeasonPurchased(_currentSeasonDefinition->SeasonId());
    SeasonPurchased.Dispatch(_currentSeasonDefinition);
    return true;
}

void BattlePassManager::ResetProgress() {
    // No signal is sent from here; on a season change, TryResolveCurrentSeason dispatches
    // SeasonStateChanged once the reset is done.
    if (BattlePassSO* save = Save()) save->ClearCurrentData();
}

void BattlePassManager::ClearPurchases() {
    if (BattlePassSO* save = Save()) save->ClearPurchases();
}

void BattlePassManager::TrackBattlePassInfo(const std::shared_ptr<IRewardInstance>& reward, int tier,
                                            PremiumRewardType type, EventBattlePass::EventType eventType,
                                            const CurrencyAmountInt& price) const {
    // For a value of 0 the price's own currency is left aside, since it may be unset.
    auto spent =
        price.Value() == 0
            ? std::make_shared<CurrencyAmountInt>(CurrencyUtils::IDToSaveID(CurrencyID::Diamond).value_or(""), 0)
            : std::make_shared<CurrencyAmountInt>(price.CurrencyDefinition(), price.Value());
    EventBattlePass event(CurrentSeasonID(), type, reward, eventType, std::to_string(tier), std::move(spent));
    if (EventAggregator* events = Game::EventAggregator()) events->Trigger(event);
}

void BattlePassManager::TryResolveCurrentSeason() {
    ITimerManager* timers = Service<ITimerManager>();
    // The same instant serves the season search and the remaining time. Without the timer service
    // it comes from DateTime::Now.
    const base::runtime::DateTime now = timers ? timers->GetCurrentLocalDateTime() : base::runtime::DateTime::Now();
    const IBattlePassSeasonDefinition* current = nullptr;
    // The first match wins, so of two overlapping seasons in the sorted list the one that starts
    // earlier is taken. The start counts and the end does not: with seasons over days 1 to 10 and
    // 10 to 20, the instant of day 10 belongs to the second.
    for (const BattlePassSeasonDefinition& season : seasonDefinitions)
        if (season.StartDate() <= now && season.ExpirationDate() > now) {
            current = &season;
            break;
        }
    // UpdateState must run before the universal season's id is read below. It is not called while
    // a listed season runs.
    if (current == nullptr && universalSeasonDefinition && universalSeasonDefinition->UpdateState(now))
        current = universalSeasonDefinition.get();
    // The pointer is set before the save is tested, so season getters work even without a save.
    _currentSeasonDefinition = current;
    BattlePassSO* save = Save();
    // An unchanged id ends here and keeps the progress, which lets this method run on each load
    // and timer change.
    if (current == nullptr || save == nullptr || save->CurrentSeasonId() == current->SeasonId()) return;
    // Storing the id is what marks the reset as done; without it the next call would wipe the
    // progress again.
    save->SetCurrentSeasonId(current->SeasonId());
    ResetProgress();
    // The flag is written straight to the save, because SetHasSeenLatestSeason would dispatch
    // SeasonStateChanged before the timer is restarted.
    save->SetHasSeenLatestSeason(false);
    RestartTimer((current->ExpirationDate() - now).TotalSeconds());
    SeasonStateChanged.Dispatch();
}

void BattlePassManager::RestartTimer(double seconds) {
    const auto handler = TimerListener::StateSignal::Callback::Bind(this, &BattlePassManager::OnSeasonTimerChanged);
    // The handler is off while the old timer is expired and the new one created, so a state change
    // from these calls does not lead back into TryResolveCurrentSeason.
    seasonTimerListener->SignalOnTimerStateChange().RemoveListener(handler);
    const std::string& id = seasonTimerListener->TimerID();
    if (ITimerManager* timers = Service<ITimerManager>(); timers && !id.empty()) {
        timers->ExpireActiveTimer(id, true, true);
        timers->CreateTimer(id, static_cast<float>(seconds));
    }
    seasonTimerListener->SignalOnTimerStateChange().AddListener(handler);
}

void BattlePassManager::OnSeasonTimerChanged(TimerState state) {
    if (state != TimerState::Undefined) TryResolveCurrentSeason();
}

void BattlePassManager::OnEnemyDied(Enemy*) {
    // Kills stay in memory until the end of the level. Without the queue service they wait there
    // for a later SaveKilledEnemies.
    ++_currentKilledEnemiesTmp;
    if (auto* queue = Service<IEndOfLevelQueue>())
        queue->DoOnEndOfLevel(IEndOfLevelQueue::Action::Bind(this, &BattlePassManager::SaveKilledEnemies));
}

void BattlePassManager::SaveKilledEnemies() {
    BattlePassSO* save = Save();
    if (save == nullptr) return;
    int kills = save->CurrentKilledEnemies() + _currentKilledEnemiesTmp;
    // The counter is cleared before any tier signal; otherwise a listener reading
    // CurrentKilledEnemies would count these kills twice.
    _currentKilledEnemiesTmp = 0;
    // The total is stored before the season test, so kills made without a season are kept.
    save->SetCurrentKilledEnemies(kills);
    if (_currentSeasonDefinition == nullptr) return;
    const BattlePassTierDefinition* next = _currentSeasonDefinition->GetTierDefinition(CurrentTier() + 1);
    if (CurrentTier() < MaxTier() && next != nullptr && kills >= next->requiredKilledEnemies) {
        // The surplus carries over: 40 saved plus 15 new against a need of 50 leaves 5 and gains a
        // tier. It is stored first, so CurrentTierChanged listeners see the reduced count.
        save->SetCurrentKilledEnemies(kills - next->requiredKilledEnemies);
        SetCurrentTier(CurrentTier() + 1);
    } else if (CanGainBonusTier() && kills >= _currentSeasonDefinition->BonusBankRequiredKilledEnemies()) {
        save->SetCurrentKilledEnemies(kills - _currentSeasonDefinition->BonusBankRequiredKilledEnemies());
        NextBonusBankTier();
    }
}

void BattlePassManager::MigrateAppData() {
    AppDataSO* app = SaveData::IsLoaded() ? SaveData::AppData() : nullptr;
    BattlePassSO* save = Save();
    // The flag makes this a single copy; running it again would overwrite newer progress with the
    // old data.
    if (app == nullptr || save == nullptr || app->IsBattlePassMigrated()) return;
    save->SetCurrentSeasonId(app->CurrentSeasonId().value_or(std::string()));
    // The save's own setter is used rather than SetCurrentTier, so no listener is called while the
    // data is half copied.
    save->SetCurrentTier(app->CurrentBattlePassTier());
    save->SetCurrentKilledEnemies(app->CurrentBattlePassKilledEnemies());
    save->SetHasSeenLatestSeason(app->HasSeenLatestSeason());
    save->SetAllPurchasesSeasons(app->PurchasedSeasons());
    save->SetAllTierData(app->BattlePassTierStates());
    // Marked last, once all the values have been copied.
    app->SetBattlePassDataMigrated();
}

void BattlePassManager::OnRunService(IGameLevelManager* levels) {
    // A second binding would count each death twice, so a repeated call returns here.
    if (levels == nullptr || _listeningToLevels) return;
    _levels = levels;
    _listeningToLevels = true;
    levels->EnemyPreparedToDie().AddListener(
        IGameLevelManager::EnemySignal::Callback::Bind(this, &BattlePassManager::OnEnemyDied));
}

void BattlePassManager::UpdateSeasonDefinitionsFunc(const std::vector<BattlePassSeasonDefinition>& value,
                                                    RemoteUpdateResolveResult result) {
    if (result == RemoteUpdateResolveResult::Success) {
        seasonDefinitions = value;
        // The sort gives the first-match search its order, and being stable it keeps seasons with
        // the same start in the order received.
        std::stable_sort(seasonDefinitions.begin(), seasonDefinitions.end(),
                         [](const BattlePassSeasonDefinition& a, const BattlePassSeasonDefinition& b) {
                             return a.StartDate() < b.StartDate();
                         });
        _currentSeasonDefinition = nullptr; // it pointed into the list replaced
    }
    // This runs after a failed update too, so the seasons already held, or the universal one, can
    // still become current.
    TryResolveCurrentSeason();
    seasonTimerListener->SignalOnTimerStateChange().AddListener(
        TimerListener::StateSignal::Callback::Bind(this, &BattlePassManager::OnSeasonTimerChanged));
}

void BattlePassManager::UpdateDataFunc(const BattlePassDefinitionData& value, RemoteUpdateResolveResult result) {
    // A refused update leaves definitionData as it was, so the earlier skip price stays in force.
    // A price of 0 is accepted.
    if (result != RemoteUpdateResolveResult::Success || !IsKnownCurrency(value.skipTierPrice)) return;
    // A negative price would pay the player for a skip.
    if (value.skipTierPrice.Value() < 0) {
        engine::Log::Warning(std::string(WarningsContext) + "The remote skip price is below 0 and is not applied",
                             this);
        return;
    }
    definitionData = value;
}

engine::Routine BattlePassManager::ServiceLoadingRoutine() {
    if (!seasonTimerListener) seasonTimerListener = std::make_shared<TimerListener>();
    seasonTimerListener->Enable();
    // Migration comes before the tier check and the season requests. Otherwise the season search
    // would compare against an id not yet carried over and could reset progress that was about to
    // be migrated.
    MigrateAppData();
    AGame::WhenService<IGameLevelManager>()->Then(LevelsCallback::Bind(this, &BattlePassManager::OnRunService));
    // Tiers count from 1, so a save still at 0 is raised before play starts.
    if (BattlePassSO* save = Save(); save && save->CurrentTier() < 1) SetCurrentTier(1);
    // The callbacks hold this reference instead of the bare pointer, so an answer that arrives
    // after the manager is gone is dropped.
    const engine::Ref<BattlePassManager> self(this);
    remoteSeasonDefinitions.UpdateValue<std::vector<BattlePassSeasonDefinition>>(
        [self](const std::vector<BattlePassSeasonDefinition>& value, RemoteUpdateResolveResult result) {
            if (BattlePassManager* manager = self.Get()) manager->UpdateSeasonDefinitionsFunc(value, result);
        },
        BattlePassAllowList(), true);
    remoteDefinitionData.UpdateValue<BattlePassDefinitionData>(
        [self](const BattlePassDefinitionData& value, RemoteUpdateResolveResult result) {
            if (BattlePassManager* manager = self.Get()) manager->UpdateDataFunc(value, result);
        },
        BattlePassAllowList(), true);
    // Nothing above is awaited, so loading does not wait for the remote answers, and the season
    // can still be null when it ends.
    co_return;
}

void BattlePassManager::OnDestroy() {
    // The pending callback goes first, so a level manager that appears later does not call into a
    // destroyed object.
    AGame::WhenService<IGameLevelManager>()->RemoveListener(
        LevelsCallback::Bind(this, &BattlePassManager::OnRunService));
    // The stored pointer is used just when it is still the registered service; a level manager
    // already replaced or gone must not be dereferenced.
    if (_listeningToLevels && Service<IGameLevelManager>() == _levels)
        _levels->EnemyPreparedToDie().RemoveListener(
            IGameLevelManager::EnemySignal::Callback::Bind(this, &BattlePassManager::OnEnemyDied));
    _levels = nullptr;
    _listeningToLevels = false;
    if (seasonTimerListener) seasonTimerListener->Dispose();
    ALoadableServiceManagerAs<BattlePassManager, IBattlePassService>::OnDestroy();
}

} // namespace quarnis
