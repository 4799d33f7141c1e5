/*
 * Picks which chest a run drops, places it in a slot, prices it and resets the day's counters.
 * Loading fetches the offer generator, then asks for the remote values, then starts a new day if
 * the timer has ended. A drop takes an offer id from GetChestIDByCondition and hands it to
 * GiveChestToSlot, which records it in the save under the slot's id. Slots are held as raw
 * pointers, so a controller must be unregistered before it is destroyed. What a slot holds lives
 * in the save, while this class keeps the slot list, the tuning values and the generator.
 */
#include "meta/timedchests/TimedChestsManager.h"

#include "meta/timedchests/TimeChestState.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/offers/IOfferManager.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/timers/TimerState.h"
#include "economy/timers/TimerUtils.h"

#include "meta/records/TimedChestsSO.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace quarnis {

ENGINE_REGISTER_TYPE(TimedChestsManager, "Quarnis.TimedChestsManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {
constexpr const char* kLog = "[TimedChestsManager] ";
} // namespace

engine::Routine TimedChestsManager::ServiceLoadingRoutine() {
    // Without an offer manager the generator stays null; GetChestOfferByID then finds nothing and
    // GiveChestToSlot refuses every id.
    if (IOfferManager* offers = Service<IOfferManager>())
        _offerGenerator = offers->GetOfferGenerator<ChestOfferGenerator>();
    ReadRemoteValues();
    ResetDayWhenTimerEnded();
    co_return;
}

void TimedChestsManager::ReadRemoteValues() {
    // The member pointer lets one callback serve all three settings. Key and field are captured by
    // value, so the callback stays valid after this function has returned.
    const auto readInto = [this](const char* key, int TimedChestsManager::*field) {
        // The manager outlives the fetch only while it exists; a destroyed one is not written.
        RemoteConfigFetcher::GetValue(key, [self = engine::Ref<TimedChestsManager>(this), key,
                                            field](const RemoteDataValue& value) {
            TimedChestsManager* manager = self.Get();
            if (manager == nullptr || !value.HasValue()) return;
            // A value that is not a number keeps the authored one.
            try {
                manager->*field = value.IntValue();
            } catch (const std::exception& error) {
                engine::Log::Warning(
                    std::string(kLog) + "The remote value '" + key + "' is kept as authored: " + error.what(), manager);
            }
        });
    };
    readInto(NumTutorialChestsKey, &TimedChestsManager::_numOfTutorialChests);
    readInto(GemsPerHourKey, &TimedChestsManager::_gemsPerHour);
    readInto(VideoSkipHoursKey, &TimedChestsManager::_videoSkipTimeAmount);
}

void TimedChestsManager::ResetDayWhenTimerEnded() {
    BaseTimerController* timer = TimedChestTimer.Get();
    TimedChestsSO* save = ChestsSave();
    if (timer == nullptr || save == nullptr) return;
    // The day goes on only while the timer is running and not expired. A timer that is not
    // running, whatever its state, starts a new day.
    if (timer->State() != TimerState::Expired && timer->IsRunning()) return;
    save->SetLargeSupplyDayCount(0);
    save->SetNumRunOfTheDay(0);
    save->SetSmallSupplyGiven(false);
    // The timer is set to end at local midnight. Since only the loading routine calls this method,
    // the counters are cleared at the first load after that, not at midnight itself.
    timer->StartTimer(TimerUtils::GetExpirationDurationForLocalTimeOfDay(0, 0, 0).TotalSeconds());
}

TimedChestsSO* TimedChestsManager::ChestsSave() const {
    // The pointer leads into the save's own data, so callers fetch it anew for each use and handle
    // null.
    return SaveData::IsLoaded() ? &SaveData::AppData()->TimedChests() : nullptr;
}

void TimedChestsManager::RegisterController(ChestSlotController* controller) {
    // Order matters, because GetFirstEmpty settles equal positions by it. A controller added twice
    // is counted twice, and UnRegisterController takes out one entry per call.
    if (controller != nullptr) _controllers.push_back(controller);
}

void TimedChestsManager::UnRegisterController(ChestSlotController* controller) {
    const auto it = std::find(_controllers.begin(), _controllers.end(), controller);
    if (it != _controllers.end()) _controllers.erase(it);
}

int TimedChestsManager::ChestInSlotsCount() const {
    return static_cast<int>(std::count_if(_controllers.begin(), _controllers.end(),
                                          [](const ChestSlotController* c) { return !c->IsEmpty(); }));
}

bool TimedChestsManager::IsAnyChestRunning() const {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [](const ChestSlotController* c) { return c->IsRunning(); });
}

bool TimedChestsManager::AllChestClosed() const {
    // With no slot registered this is true, while the any_of checks are false.
    return std::all_of(_controllers.begin(), _controllers.end(),
                       [](const ChestSlotController* c) { return c->IsEmpty() || c->IsClosed(); });
}

bool TimedChestsManager::AnyChestReadyToOpen() const {
    return std::any_of(_controllers.begin(), _controllers.end(), [](const ChestSlotController* c) {
        return !c->IsEmpty() && c->DetermineState() == TimeChestState::ReadyToClaim;
    });
}

std::shared_ptr<ICurrencyAmount> TimedChestsManager::ComputePrice(const ChestSlotController* controller) const {
    if (controller == nullptr) return nullptr;
    const std::string offerID = controller->SavedOfferID();
    const std::shared_ptr<TimedChestOfferDefinition> offer = offerID.empty() ? nullptr : GetChestOfferByID(offerID);
    if (!offer) return nullptr;
    if (!controller->IsRunning()) return offer->GetPrice();
    const float remaining = static_cast<float>(controller->ChestTimer()->GetRemainingTime());
    // The division has to be done in float, as 6 / 3600 in integers is 0. With 6 gems per hour and
    // 5000 seconds left the result is about 8.33, so the price is 9; a single second left still
    // costs 1.
    const int gems = static_cast<int>(std::ceil(static_cast<float>(_gemsPerHour) / 3600.0f * remaining));
    // A new amount is made in the currency of the offer's price, which leaves the offer's own
    // price object unchanged.
    return std::make_shared<CurrencyAmountInt>(offer->GetPrice()->CurrencyDefinition(), gems);
}

void TimedChestsManager::RemoveChestFromSlot(const ChestSlotController* controller) {
    TimedChestsSO* save = ChestsSave();
    if (controller == nullptr || save == nullptr) return;
    const std::string id = controller->UniqueID();
    save->UnRegisterChestOffer(id);
    // Both registries are cleared before the save is written, so that neither keeps a record of
    // the removed chest.
    SaveData::AppData()->UnRegisterChestOffer(id);
    SaveData::AppData()->Save();
}

void TimedChestsManager::RemoveTimeFromChest(ChestSlotController* controller) {
    if (controller == nullptr) return;
    // Hours become seconds here: the authored 2 give 7200.
    if (BaseTimerController* timer = controller->ChestTimer())
        timer->RemoveTime(static_cast<float>(_videoSkipTimeAmount) * 3600.0f);
    if (QuarnisCurrencyManager* currencies = Service<QuarnisCurrencyManager>()) currencies->SpendAdWatchedTimeChests(1);
}

std::string TimedChestsManager::GetCurrentTier() const {
    const GameModeManager* worlds = Service<GameModeManager>();
    const std::shared_ptr<GameWorld> world =
        worlds ? worlds->GetHighestReachedWorld(WorldDifficultySetting::Normal) : nullptr;
    return world ? world->WorldTierId() : std::string();
}

void TimedChestsManager::TestTRemoveChests() {
    // Clears the newer registry only and, unlike RemoveChestFromSlot, does not write the save.
    if (TimedChestsSO* save = ChestsSave())
        for (const ChestSlotController* controller : _controllers) save->UnRegisterChestOffer(controller->UniqueID());
}

const TimedChestReward* TimedChestsManager::GetChestsOfferConfig(const std::string& uniqueID) const {
    const TimedChestsSO* save = ChestsSave();
    return save ? save->GetChestsOfferConfig(uniqueID) : nullptr;
}

std::string TimedChestsManager::GetChestIDByCondition() {
    TimedChestsSO* save = ChestsSave();
    if (save == nullptr) {
        engine::Log::Warning(std::string(kLog) + "The save is not loaded: the Small chest is chosen", this);
        return SmallSupplyOffer;
    }
    // With 2 tutorial chests, drop counts 0 and 1 give Novice, 2 and 3 Small, 4 Medium and 5
    // Large; from 6 on the daily rules below apply. The bounds are offsets from the tutorial
    // count, so a remote change of it shifts the whole ladder. The saved count is only read here,
    // not raised.
    const int tutorial = _numOfTutorialChests;
    const int dropped = save->NumTimedChestsDropped();
    if (dropped < tutorial) return NoviceSupplyOffer;
    if (dropped < tutorial + 2) return SmallSupplyOffer;
    if (dropped < tutorial + 3) return MediumSupplyOffer;
    if (dropped < tutorial + 4) return LargeSupplyOffer;
    if (!save->SmallSupplyGiven()) {
        // The flag is set before any slot is filled, so asking for an id uses up the daily Small
        // chest even if the chest is never placed.
        save->SetSmallSupplyGiven(true);
        return SmallSupplyOffer;
    }
    // This comes after the Small check, so a third run gets Small first if the day's Small chest
    // is still due. The test is for equality, so later runs go on to the table.
    if (save->NumRunOfTheDay() == LargeChestRunOfTheDay) return LargeSupplyOffer;
    return GetChestByPercentualChance(
        save->LargeSupplyDayCount() < LargeChestsPerDay ? ChestWithDropChances : ChestWithDropChancesWithoutLarge);
}

std::string TimedChestsManager::GetChestByPercentualChance(const std::vector<TimedChestDef>& defs) const {
    return GetChestByRoll(defs, engine::Random::Range(1.0f, 100.0f));
}

std::string TimedChestsManager::GetChestByRoll(const std::vector<TimedChestDef>& defs, float roll) const {
    float sum = 0.0f;
    for (const TimedChestDef& def : defs) {
        if (def.chance < 1) continue;
        sum += static_cast<float>(def.chance);
        // With chances 70, 25 and 5 the sums are 70, 95 and 100: a roll of 70 takes the first
        // entry, 70.5 the second and 100 the third. If the chances add up to only 80, a roll of 90
        // falls through to the Small chest.
        if (roll <= sum) return def.offerName;
    }
    return SmallSupplyOffer;
}

ChestSlotController* TimedChestsManager::GetFirstEmpty() const {
    ChestSlotController* first = nullptr;
    for (ChestSlotController* controller : _controllers) {
        const std::string offerID = controller->SavedOfferID();
        bool empty = offerID.empty();
        if (!empty && !GetChestOfferByID(offerID)) {
            engine::Log::Warning(std::string(kLog) + "The slot '" + controller->UniqueID() + "' holds the offer id '" +
                                     offerID + "' that no chest offer has: it counts as empty",
                                 controller);
            empty = true;
        }
        // The whole list is scanned because it is in registration order, not by position.
        if (empty && (first == nullptr || controller->Position < first->Position)) first = controller;
    }
    return first;
}

std::shared_ptr<TimedChestOfferDefinition> TimedChestsManager::GetChestOfferByID(const std::string& offerID) const {
    return _offerGenerator ? _offerGenerator->GetChestOffer(offerID) : nullptr;
}

bool TimedChestsManager::GiveChestToSlot(const std::string& offerID) {
    ChestSlotController* slot = GetFirstEmpty();
    TimedChestsSO* save = ChestsSave();
    if (slot == nullptr || save == nullptr) return false;
    // A chest the offers do not hold would leave the slot cleared with nothing in it.
    const std::shared_ptr<TimedChestOfferDefinition> offer = GetChestOfferByID(offerID);
    if (!offer) {
        engine::Log::Error(std::string(kLog) + "No timed chest offer has the id '" + offerID + "'", this);
        return false;
    }
    // A slot that counts as empty may still carry the timer of an earlier chest, so that goes
    // before the new record is made.
    slot->RemoveTimer();
    slot->SetHasNewChest(true);
    // A legacy entry would hide the new record.
    if (SaveData::AppData()->GetChestsOfferConfig(slot->UniqueID()) != nullptr)
        SaveData::AppData()->UnRegisterChestOffer(slot->UniqueID());
    save->RegisterChestOffer(slot->UniqueID(), offer->OfferID());
    // Large chests count towards the daily limit whichever rule chose them, including the ladder.
    // Save is not called here, unlike in RemoveChestFromSlot.
    if (offerID == LargeSupplyOffer) save->SetLargeSupplyDayCount(save->LargeSupplyDayCount() + 1);
    return true;
}

} // namespace quarnis
