/*
 * Runs the talent system from loading to purchase. Loading gives each talent an empty record,
 * attaches the listeners, checks the unlock condition and then replaces the records with the saved
 * ones. A purchase picks a talent, reports it, raises its level, saves, and asks for a badge
 * recount and a stat refresh. The sum of all talent levels drives the rest: it is the position in
 * the fixed order, the level that is priced, and the figure held against the account level's cap.
 * Effects reach the stats only when the stats manager asks for a refresh.
 */
#include "equipment/talents/TalentManager.h"

#include "equipment/talents/TalentsSO.h"

#include "runs/worlds/GameModeManager.h"

#include "services/records/EventPurchaseCompleted.h"

#include "view/hub/WindowExtensions.h"

#include "combat/units/DynamicAttributesManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

#include "persistence/conditions/RemoteUnlockCondition.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <limits>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentManager, "Quarnis.TalentManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

namespace {
constexpr const char* kLog = "[TalentManager] ";
// Used both to fetch the remote value and to apply it to the unlock condition, so the two steps
// refer to the same entry.
constexpr const char* kRemoteConfig = "talents_config";

using SignalCallback = base::signals::Signal<>::Callback;
} // namespace

// The state is set before the hub is told, so that a hub asking SystemUnlocked gets the new
// answer. It lasts until the next CheckUnlock, which overwrites it with the condition's result.
void TalentManager::SetSystemUnlocked(bool unlocked) {
    _systemUnlocked = unlocked;
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->TryUnlockViews();
}

// Not const, because CurrentLevel creates a level-0 record for a talent that has none.
int TalentManager::TotalLevel() {
    int total = 0;
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent) total += talent->CurrentLevel();
    return total;
}

bool TalentManager::AnyUpgradableTalents() {
    return std::any_of(allTalents.begin(), allTalents.end(),
                       [](const std::shared_ptr<TalentDefinition>& talent) { return talent && !talent->IsMaxLevel(); });
}

// Without a profile service the account counts as level 1, so the caps can still be looked up.
int TalentManager::AccountLevel() const {
    const PlayerProfileManager* profile = Service<PlayerProfileManager>();
    return profile ? profile->CurrentLevel() : 1;
}

// The comparison is strict: with 5 levels allowed, a total of 4 permits one more purchase and a
// total of 5 permits none. Without a leveling table nothing is allowed.
bool TalentManager::IsNextTalentLevelAllowed() {
    const int allowed = levelingDefinition ? levelingDefinition->GetAllowedTalentLevel(AccountLevel()) : 0;
    return TotalLevel() < allowed;
}

// The result shares the talent objects with allTalents, so a change made through it reaches the
// same talents. The filter is not called for empty entries.
TalentManager::Talents TalentManager::GetTalents(const std::function<bool(TalentDefinition&)>& filter) const {
    Talents found;
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent && filter(*talent)) found.push_back(talent);
    return found;
}

TalentManager::Talents TalentManager::GetTalentsWithMinLevel(int minLevel) {
    return GetTalents([minLevel](TalentDefinition& talent) { return talent.CurrentLevel() >= minLevel; });
}

// The price depends on the total, not on the level of the talent to be raised: at a total of 7 the
// next purchase costs the price of level 8. Without a pricing table the price is 0 gold.
CurrencyAmountInt TalentManager::GetCurrentPrice() {
    const int level = TotalLevel() + 1;
    if (pricingDefinition) return pricingDefinition->GetPriceForLevel(level);
    return CurrencyAmountInt(CurrencyUtils::IDToSaveID(CurrencyID::Gold).value_or("Gold"), 0);
}

int TalentManager::GetNextLevelAllowingUpgrade() const {
    return levelingDefinition ? levelingDefinition->GetNextLevelAllowingUpgrade(AccountLevel()) : 0;
}

// Each purchase adds 1 to the total, so the total doubles as the index of the next fixed entry.
// With three entries, totals 0, 1 and 2 use them in turn, and from a total of 3 the weighted draw
// decides.
std::shared_ptr<TalentDefinition> TalentManager::GetTalentForUpgrade() {
    const int total = TotalLevel();
    if (total >= 0 && static_cast<std::size_t>(total) < fixedInitialTalentOrder.size())
        return fixedInitialTalentOrder[static_cast<std::size_t>(total)];

    // The weights are relative to the lowest level, so a talent further above it is drawn less
    // often.
    int lowest = std::numeric_limits<int>::max();
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent) lowest = std::min(lowest, talent->CurrentLevel());
    using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<std::shared_ptr<TalentDefinition>>;
    Bag bag(
        allTalents,
        [lowest](const std::shared_ptr<TalentDefinition>& talent) { return talent->CalculateWeight(lowest); },
        [](const std::shared_ptr<TalentDefinition>& talent) { return talent && !talent->IsMaxLevel(); });
    return bag.GetRandom();
}

// Nothing is applied here. The talents set their modifiers in RefreshAllTalentAttributes, when the
// stats manager raises AttributeRefreshRequested.
void TalentManager::RequestStatRefresh() {
    if (auto* stats = Service<DynamicAttributesManager>()) stats->RequestAllAttributesRefresh();
}

void TalentManager::UpgradeTalent(const std::shared_ptr<TalentDefinition>& talent) {
    if (!talent) return;
    const int level = talent->CurrentLevel();
    if (EventAggregator* events = Game::EventAggregator()) {
        // Reported before the level is raised, because GetCurrentPrice reads the total: afterwards
        // it would give the price of the following purchase. The text carries the level being
        // reached, so a talent going from 2 to 3 is reported as "3_" and its id.
        events->Trigger(EventPurchaseCompleted(std::to_string(level + 1) + "_" + talent->UniqueID(),
                                               PurchaseType::Talents,
                                               std::make_shared<CurrencyAmountInt>(GetCurrentPrice()), nullptr));
    }
    talent->SetCurrentLevel(level + 1);
    SaveAll();
    RequestBadgeRecount();
    RequestStatRefresh();
}

void TalentManager::UpgradeTalents() {
    // With every talent at its maximum there is none to raise.
    if (std::shared_ptr<TalentDefinition> talent = GetTalentForUpgrade()) UpgradeTalent(talent);
}

// Gives a record to each talent that lacks one, even when there is no save to write to, then hands
// the records to the save.
void TalentManager::SaveAll() {
    TalentsSO* save = SaveData::Talents();
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents) {
        if (!talent) continue;
        if (!talent->Data()) talent->ClearData();
        if (save != nullptr) save->SetTalentData(talent.get(), talent->Data());
    }
}

// Without a save, or without an entry for a talent, that talent starts again with a new level-0
// record. The stat refresh comes after the loop, so it works with the loaded levels.
void TalentManager::LoadAll() {
    const TalentsSO* save = SaveData::Talents();
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents) {
        if (!talent) continue;
        std::shared_ptr<TalentData> record;
        if (save != nullptr && save->TryGetTalentData(*talent, record)) {
            if (record->Level() < 0) {
                // A negative level would lower the total and open purchases beyond the cap.
                engine::Log::Warning(std::string(kLog) + "The talent '" + talent->UniqueID() + "' was saved at level " +
                                     std::to_string(record->Level()) + "; it reads as 0");
                record->SetLevel(0);
            }
            talent->SetData(record);
        } else {
            talent->ClearData();
        }
    }
    RequestStatRefresh();
}

// ClearData swaps in new records rather than resetting the old ones, so SaveAll has to hand the
// new ones to the save.
void TalentManager::ClearAllTalents() {
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent) talent->ClearData();
    SaveAll();
    RequestStatRefresh();
}

// Simulates buying one level after another until the cap or the gold runs out. While the system is
// locked, or without a pricing table or wallet, the count stays 0 and is still written, which
// clears an old badge.
void TalentManager::RecountBadge() {
    int count = 0;
    if (_systemUnlocked && pricingDefinition) {
        const int cap = levelingDefinition ? levelingDefinition->GetAllowedTalentLevel(AccountLevel()) : 0;
        ICurrencyManager* currencies = Service<ICurrencyManager>();
        const bool canPay = currencies != nullptr && currencies->GetGlobalWallet() != nullptr;
        int sum = 0;
        for (int level = TotalLevel() + 1; canPay && level <= cap; ++level) {
            // The prices are added up because each purchase would use up gold. With next prices of
            // 10, 20 and 30 and 35 gold, the sums are 10, 30 and 60, so the badge shows 2.
            sum += pricingDefinition->GetPriceValueForLevel(level);
            const CurrencyAmountInt price(CurrencyUtils::IDToSaveID(CurrencyID::Gold).value_or("Gold"), sum);
            if (!currencies->HasEnoughCurrency(&price)) break;
            ++count;
        }
    }
    if (talentsNotification) talentsNotification->SetOwnNotificationsCount(count);
}

// A missing condition leaves the system locked. The hub is told last, after the state has been
// updated.
void TalentManager::CheckUnlock() {
    _systemUnlocked = systemUnlockCondition && systemUnlockCondition->Evaluate();
    if (_systemUnlocked) RecountBadge();
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->TryUnlockViews();
}

void TalentManager::RefreshAllTalentAttributes() {
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent) talent->ApplyAttributes();
}

// Only gold matters, as talents cost nothing else. The recount is requested rather than run here,
// so several changes in one frame lead to a single recount.
void TalentManager::OnCurrencyChanged(ACurrencyPocket* pocket, const ICurrencyChange&) {
    if (pocket == nullptr || !pocket->Definition()) return;
    if (pocket->Definition()->SaveID() == CurrencyUtils::IDToSaveID(CurrencyID::Gold)) RequestBadgeRecount();
}

void TalentManager::ReadRemoteCondition() { RemoteUnlockCondition::Apply(kRemoteConfig, systemUnlockCondition, kLog); }

engine::Routine TalentManager::ServiceLoadingRoutine() {
    // Each talent gets a fresh record first, so no level held from before counts until the saved
    // ones are loaded.
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent) talent->ClearData();
    RemoteConfigFetcher::GetValue(kRemoteConfig, [this](const RemoteDataValue&) { ReadRemoteCondition(); });
    co_await engine::NextFrame{};

    // Attached before LoadAll, so that the refresh LoadAll requests finds the talents listening.
    if (auto* stats = Service<DynamicAttributesManager>())
        stats->AttributeRefreshRequested.AddListener(
            SignalCallback::Bind(this, &TalentManager::RefreshAllTalentAttributes));
    if (auto* currencies = Service<ICurrencyManager>())
        if (Wallet::ChangeSignal* changes = currencies->SignalOnCurrencyChange())
            changes->AddListener(Wallet::ChangeSignal::Callback::Bind(this, &TalentManager::OnCurrencyChanged));
    if (auto* profile = Service<PlayerProfileManager>())
        profile->LevelUpdated.AddListener(SignalCallback::Bind(this, &TalentManager::RecountBadge));
    // Tells StopListening that there are listeners to remove; a manager destroyed before this
    // point skips that step.
    _listening = true;
    CheckUnlock();
    _unlockCheckRequested.AddEOFListener(SignalCallback::Bind(this, &TalentManager::CheckUnlock));
    _recountRequested.AddEOFListener(SignalCallback::Bind(this, &TalentManager::RecountBadge));
    if (auto* hub = Service<WindowExtensions>())
        hub->PlayViewFocused.AddListener(SignalCallback::Bind(this, &TalentManager::RequestUnlockCheck));
    if (auto* worlds = Service<GameModeManager>())
        worlds->WorldDataChanged().AddListener(SignalCallback::Bind(this, &TalentManager::RequestUnlockCheck));
    RecountBadge();
    LoadAll();
    // Dispatched last, so listeners find the saved levels in place.
    TalentsLoaded.Dispatch();
}

// Mirrors the listeners added to other services in ServiceLoadingRoutine: one added there needs
// its removal here. The flag makes a second call do nothing, and each service is looked up again
// because it may be gone by now.
void TalentManager::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (auto* stats = Service<DynamicAttributesManager>())
        stats->AttributeRefreshRequested.RemoveListener(
            SignalCallback::Bind(this, &TalentManager::RefreshAllTalentAttributes));
    if (auto* currencies = Service<ICurrencyManager>())
        if (Wallet::ChangeSignal* changes = currencies->SignalOnCurrencyChange())
            changes->RemoveListener(Wallet::ChangeSignal::Callback::Bind(this, &TalentManager::OnCurrencyChanged));
    if (auto* profile = Service<PlayerProfileManager>())
        profile->LevelUpdated.RemoveListener(SignalCallback::Bind(this, &TalentManager::RecountBadge));
    if (auto* hub = Service<WindowExtensions>())
        hub->PlayViewFocused.RemoveListener(SignalCallback::Bind(this, &TalentManager::RequestUnlockCheck));
    if (auto* worlds = Service<GameModeManager>())
        worlds->WorldDataChanged().RemoveListener(SignalCallback::Bind(this, &TalentManager::RequestUnlockCheck));
}

// The two end-of-frame signals belong to this object and are cleared separately from the outside
// listeners, before the base class finishes its own teardown.
void TalentManager::OnDestroy() {
    StopListening();
    _unlockCheckRequested.RemoveAllListeners();
    _recountRequested.RemoveAllListeners();
    ALoadableServiceManagerAs<TalentManager, ITalentService>::OnDestroy();
}

// The base call does not cover ILeveledTalents, so it is added here, and UnregisterService has to
// take it away again.
void TalentManager::RegisterService() {
    ALoadableServiceManagerAs<TalentManager, ITalentService>::RegisterService();
    ABaseServiceOf<TalentManager>::RegisterService<ILeveledTalents>();
}

void TalentManager::UnregisterService() {
    ALoadableServiceManagerAs<TalentManager, ITalentService>::UnregisterService();
    ABaseServiceOf<TalentManager>::UnregisterService<ILeveledTalents>();
}

} // namespace quarnis
