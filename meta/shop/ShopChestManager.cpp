/*
 * Works from one table, _timerData, which pairs each chest type with a timer ID, its durations and
 * a listener. Loading connects the listeners to their timers and subscribes to currency changes;
 * after that StartTimer writes to the timer service, while the badges read the timer state back
 * through the listeners. Badge counts are worked out afresh at each update and not adjusted, so
 * UpdateNotification can be called repeatedly without drifting.
 */
#include "meta/shop/ShopChestManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimerState.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <array>
#include <string_view>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopChestManager, "Quarnis.ShopChestManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

// Compares by UniqueID, so two definition objects of one currency match. Null matches nothing, not
// even another null, so a key currency that is not set never counts as changed.
bool SameCurrency(const ABaseCurrencyDefinition* a, const ABaseCurrencyDefinition* b) {
    return a != nullptr && b != nullptr && a->UniqueID() == b->UniqueID();
}

} // namespace

engine::Routine ShopChestManager::ServiceLoadingRoutine() {
    for (ChestTimerData& data : _timerData) {
        if (!data.timerListener) continue;
        // The listener gets its ID and is enabled before its state is read below.
        data.timerListener->SetTimerID(data.timerID, false);
        data.timerListener->Enable();
        const TimerState state = data.timerListener->State();
        // An expired timer is left alone because restarting it would take away a video that is
        // already available. Undefined is left alone as well. The 0 asks StartTimer for the
        // configured duration.
        if (state != TimerState::Running && state != TimerState::Undefined && state != TimerState::Expired)
            StartTimer(data.type, 0);
    }
    if (ICurrencyManager* currencies = Service<ICurrencyManager>())
        if ((_currencySignal = currencies->SignalOnCurrencyChange())) _currencySignal->AddListener(CurrencyListener());
    // Comes after the loop because the count reads the state of the listeners enabled there.
    UpdateNotification();
    co_return;
}

void ShopChestManager::OnDestroy() {
    if (_currencySignal != nullptr && Service<ICurrencyManager>() != nullptr)
        _currencySignal->RemoveListener(CurrencyListener());
    _currencySignal = nullptr;
    for (ChestTimerData& data : _timerData)
        if (data.timerListener) data.timerListener->Disable();
    ALoadableServiceManagerAs<ShopChestManager, IShopChestManager>::OnDestroy();
}

// The first entry of a type wins if there are duplicates. The result points into _timerData, so it
// must not be kept across a change of that vector.
ChestTimerData* ShopChestManager::FindTimerData(ShopChestType chest) {
    for (ChestTimerData& data : _timerData)
        if (data.type == chest) return &data;
    return nullptr;
}

bool ShopChestManager::StartTimer(ShopChestType chest, int duration) {
    const ChestTimerData* data = FindTimerData(chest);
    ITimerManager* timers = Service<ITimerManager>();
    if (data == nullptr || timers == nullptr) return false;
    const AppDataSO* appData = SaveData::AppData();
    // Missing app data counts as a later launch, so the normal durations apply.
    const bool firstLaunch = appData != nullptr && appData->AppOpenCount() == 0;
    // The first launch overrides even a duration the caller passes. With duration 600 and
    // firstRunDuration 60, passing 0 gives 600 and passing 30 gives 30, but on the first launch
    // both give 60.
    const int seconds = firstLaunch ? data->firstRunDuration : (duration >= 1 ? duration : data->duration);
    timers->CreateTimer(data->timerID, static_cast<float>(seconds));
    return true;
}

TimerListener* ShopChestManager::GetTimerController(ShopChestType chest) {
    const ChestTimerData* data = FindTimerData(chest);
    return data != nullptr ? data->timerListener.get() : nullptr;
}

int ShopChestManager::NotificationCount(ShopChestType chest,
                                        const std::shared_ptr<CurrencyDefinitionInt>& keyCurrency) {
    int count = 0;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (keyCurrency && currencies != nullptr && currencies->GetGlobalWallet() != nullptr &&
        currencies->HasEnoughCurrency<int>(keyCurrency, 1))
        ++count;
    const TimerListener* timer = GetTimerController(chest);
    // A chest without a table entry or listener can still count its key, so its highest count is
    // 1.
    if (timer != nullptr && timer->State() == TimerState::Expired) ++count;
    return count;
}

void ShopChestManager::UpdateNotification() {
    // Each holder is optional and updated on its own. The Ultimate chest has no holder here, so
    // its timer affects no badge.
    if (rareChestNotification)
        rareChestNotification->SetOwnNotificationsCount(NotificationCount(ShopChestType::Rare, _rareKeyCurrency));
    if (legendaryChestNotification)
        legendaryChestNotification->SetOwnNotificationsCount(
            NotificationCount(ShopChestType::Legendary, _legendaryKeyCurrency));
}

void ShopChestManager::OnCurrencyChanged(ACurrencyPocket* pocket, const ICurrencyChange&) {
    const ABaseCurrencyDefinition* changed = pocket != nullptr ? pocket->Definition().get() : nullptr;
    if (SameCurrency(changed, _rareKeyCurrency.get()) || SameCurrency(changed, _legendaryKeyCurrency.get()))
        UpdateNotification();
}

std::optional<std::string> ShopChestManager::GetBaseChestID(const std::string& offerID) const {
    // IDs must match in full: "RareChestKey" gives "RareChest", while "RareChestKey2" gives
    // nullopt. Base IDs map to themselves, so a result can be passed in again.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kBaseIDs{{
        {"RareChestVideo", "RareChest"},
        {"RareChestKey", "RareChest"},
        {"RareChest", "RareChest"},
        {"LegendaryChestVideo", "LegendaryChest"},
        {"LegendaryChestKey", "LegendaryChest"},
        {"LegendaryChest", "LegendaryChest"},
        {"UltimateChest", "UltimateChest"},
    }};
    for (const auto& [id, base] : kBaseIDs)
        if (id == offerID) return std::string(base);
    return std::nullopt;
}

} // namespace quarnis
