/*
 * Rolls, restores and saves the free deal and the currency deals, and takes over the remote
 * settings. The generators stored by SetupGenerators feed both kinds of roll. A daily refresh
 * renews the free deal, the currency deals, the video count and the period timer, while a manual
 * one renews the currency deals alone; both then save and announce the change. The saved state
 * lives in the offers save, which is null until the save data is loaded, so the methods that use
 * it check for that first.
 */
#include "meta/shop/DailyDealsManager.h"

#include "meta/shop/SavedDeal.h"

#include "meta/offers/CurrencyDailyDealsOfferGenerator.h"
#include "meta/records/OfferDataSO.h"

#include "persistence/loading/IHasLoadingRoutine.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <exception>
#include <optional>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyDealsManager, "Quarnis.DailyDealsManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

constexpr const char* kLog = "[DailyDealsManager] ";

OfferDataSO* OffersSave() { return SaveData::IsLoaded() ? SaveData::OfferData() : nullptr; }

} // namespace

void DailyDealsManager::RegisterService() {
    AShopDealsManager<DailyDealsManager>::RegisterService();
    ABaseServiceOf<DailyDealsManager>::RegisterService<IDailyDealsService>();
}

void DailyDealsManager::UnregisterService() {
    AShopDealsManager<DailyDealsManager>::UnregisterService();
    ABaseServiceOf<DailyDealsManager>::UnregisterService<IDailyDealsService>();
}

engine::Routine DailyDealsManager::ServiceLoadingRoutine() {
    engine::Routine base = AShopDealsManager<DailyDealsManager>::ServiceLoadingRoutine();
    // The inherited loading runs to its end before the remote value is asked for, so the remote
    // settings are laid over a loaded service.
    co_await std::move(base);
    RemoteConfigFetcher::GetValue(RemoteDailyDealsID,
                                  [self = engine::Ref<DailyDealsManager>(this)](const RemoteDataValue& value) {
                                      // The callback holds a Ref and not a bare this, so a manager
                                      // destroyed before the value arrives is noticed here and
                                      // skipped.
                                      if (DailyDealsManager* manager = self.Get(); manager && value.HasValue())
                                          manager->ApplyRemoteConfig(value);
                                  });
}

// Each setting is read on its own: a missing key leaves the current value without a word, an
// unreadable one leaves it with a warning, and neither stops the settings after it.
void DailyDealsManager::ApplyRemoteConfig(const RemoteDataValue& value) {
    const auto warn = [this](const char* key, const std::string& why) {
        engine::Log::Warning(std::string(kLog) + "The remote value '" + key + "' is not applied: " + why, this);
    };
    const auto readRange = [&](const char* key, engine::Vector2& range) {
        RemoteDataValue child;
        if (!value.TryGetChildValue(key, child, false)) return;
        const std::string& text = child.StringValue();
        // The first character that is not white space must open an array or an object. Text such
        // as "  [1, 2]" passes with first = 2, while "5" or blank text is turned away before the
        // conversion is tried.
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos || (text[first] != '[' && text[first] != '{')) {
            warn(key, "not two numbers");
            return;
        }
        try {
            // A conversion that throws does so before the assignment, so the range keeps its
            // former value.
            range = child.Vector2Value();
        } catch (const std::exception& error) {
            warn(key, error.what());
        }
    };
    readRange(GemOffersRegularRangeID, _gemOffersRegularRange);
    readRange(GemOffersSpenderRangeID, _gemOffersSpenderRange);
    RemoteDataValue child;
    if (value.TryGetChildValue(RefreshPriceID, child, false)) {
        // The amount is read into a new object and swapped in only once it is valid, so a bad
        // value never disturbs the price in use.
        auto price = std::make_shared<CurrencyAmountInt>();
        // A negative price would pay the player for refreshing.
        if (child.TryGetTypedValue(*price) && price->Value() >= 0)
            CurrentRefreshPrice = std::move(price);
        else
            warn(RefreshPriceID, "not a currency amount of 0 or more");
    }
    if (value.TryGetChildValue(DailyAdRefreshCountID, child, false)) {
        try {
            _adRefreshDailyCount = child.IntValue();
        } catch (const std::exception& error) {
            warn(DailyAdRefreshCountID, error.what());
        }
    }
}

int DailyDealsManager::AdRefreshCountLeft() const {
    const OfferDataSO* save = OffersSave();
    return save ? save->DailyDealsAdRefreshLeft() : 0;
}

// While the offers save is not loaded the new count is dropped, and the getter goes on answering
// 0.
void DailyDealsManager::SetAdRefreshCountLeft(int value) {
    if (OfferDataSO* save = OffersSave()) save->SetDailyDealsAdRefreshLeft(value);
}

void DailyDealsManager::SetupGenerators(OfferManager& manager) {
    _currencyOfferGenerator = manager.GetOfferGenerator<CurrencyDailyDealsOfferGenerator>();
    _freeOfferGenerator = manager.GetOfferGenerator<FreeDailyDealsOfferGenerator>();
}

// Restores the deals of the running period, or rolls new ones when nothing is stored or the stored
// ones do not read.
void DailyDealsManager::LoadSavedOffers() {
    OfferDataSO* save = OffersSave();
    // A day rolled without a free deal saved its currency deals alone; they are restored, not rolled
    // again, so that what was bought stays bought.
    if (save == nullptr || (!save->CurrentFreeDailyDeal() && save->CurrentCurrencyDailyDeals().empty())) {
        DailyRefreshOffers();
        return;
    }
    std::string error;
    // Both parts are read into locals first, so a failure in the second cannot leave a restored
    // free deal beside stale currency deals.
    std::shared_ptr<VirtualCurrencyOfferInstance> freeDeal;
    OfferList currencyDeals;
    if ((save->CurrentFreeDailyDeal() && !SavedDeal::TryRead(*save->CurrentFreeDailyDeal(), freeDeal, error)) ||
        !SavedDeal::TryReadAll(save->CurrentCurrencyDailyDeals(), currencyDeals, error)) {
        engine::Log::Warning(
            std::string(kLog) + "The saved daily deals do not read (" + error + "); they are rolled anew", this);
        // The free deal is rolled before the manual refresh because that refresh saves both lists.
        // Unlike a daily refresh, this path leaves the period timer and the video count as they
        // are.
        ResolveFreeOffers(_freeOfferGenerator.get());
        ManualRefreshOffers();
        return;
    }
    CurrentFreeOffers = freeDeal ? OfferList{freeDeal} : OfferList{};
    CurrentCurrencyOffers = std::move(currencyDeals);
}

void DailyDealsManager::SaveCurrentOffers() {
    OfferDataSO* save = OffersSave();
    if (save == nullptr) return;
    // No free deal was rolled: none is stored, rather than a first deal of an empty list.
    save->SetCurrentFreeDailyDeal(CurrentFreeOffers.empty() || !CurrentFreeOffers.front()
                                      ? std::nullopt
                                      : std::optional<KeptJson>(SavedDeal::Write(*CurrentFreeOffers.front())));
    save->SetCurrentCurrencyDailyDeals(SavedDeal::WriteAll(CurrentCurrencyOffers));
}

// Does nothing without a period timer, so neither the count nor the deals change unless the period
// can be restarted too.
void DailyDealsManager::DailyRefreshOffers() {
    if (periodTimerController.Get() == nullptr) return;
    RefreshScope scope(*this);
    SetAdRefreshCountLeft(_adRefreshDailyCount);
    RestartPeriodTimer();
    ResolveFreeOffers(_freeOfferGenerator.get());
    ResolveCurrencyOffers(_currencyOfferGenerator.get());
    // Saving follows both rolls, since it writes whatever the two current lists hold at that
    // moment.
    SaveCurrentOffers();
    DispatchRefreshedOnEndOfFrame();
}

void DailyDealsManager::ManualRefreshOffers() {
    ResolveCurrencyOffers(_currencyOfferGenerator.get());
    SaveCurrentOffers();
    DispatchRefreshedOnEndOfFrame();
}

// One claimed deal is enough to answer false, as is an empty list. An entry that is null or has no
// reward instance does not count as claimed.
bool DailyDealsManager::IsAvailableFreeDeal() {
    if (CurrentFreeOffers.empty()) return false;
    for (const auto& deal : CurrentFreeOffers)
        if (deal && deal->RewardInstance() && deal->RewardInstance()->IsClaimed()) return false;
    return true;
}

std::shared_ptr<AShopDealsDefinition> DailyDealsManager::GetOfferByID(const std::string& id) const {
    if (_currencyOfferGenerator)
        if (auto deal = _currencyOfferGenerator->GetDealsOffer(id)) return deal;
    return _freeOfferGenerator ? _freeOfferGenerator->GetDealsOffer(id) : nullptr;
}

} // namespace quarnis
