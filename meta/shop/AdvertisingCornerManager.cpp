/*
 * Keeps the free video deals in step with the offers save. Loading restores the saved deals or
 * rolls new ones, and both refreshes roll, save and then announce. Only the daily refresh also
 * resets the count of video refreshes and restarts the period timer.
 */
#include "meta/shop/AdvertisingCornerManager.h"

#include "meta/shop/SavedDeal.h"

#include "meta/records/OfferDataSO.h"

#include "persistence/loading/IHasLoadingRoutine.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AdvertisingCornerManager, "Quarnis.AdvertisingCornerManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

// Null until the save data is loaded; callers then read 0 or skip the write.
OfferDataSO* OffersSave() { return SaveData::IsLoaded() ? SaveData::OfferData() : nullptr; }

} // namespace

int AdvertisingCornerManager::AdRefreshCountLeft() const {
    const OfferDataSO* save = OffersSave();
    return save ? save->AdvertisingDealsAdRefreshLeft() : 0;
}

void AdvertisingCornerManager::SetAdRefreshCountLeft(int value) {
    if (OfferDataSO* save = OffersSave()) save->SetAdvertisingDealsAdRefreshLeft(value);
}

void AdvertisingCornerManager::SetupGenerators(OfferManager& manager) {
    _freeOfferGenerator = manager.GetOfferGenerator<FreeAdvertisingDealsOfferGenerator>();
}

void AdvertisingCornerManager::LoadSavedOffers() {
    OfferDataSO* save = OffersSave();
    if (save == nullptr || save->CurrentFreeAdvertisingDeals().empty()) {
        DailyRefreshOffers();
        return;
    }
    std::string error;
    // Read into a local list, so a failed read leaves the current offers untouched.
    OfferList deals;
    if (SavedDeal::TryReadAll(save->CurrentFreeAdvertisingDeals(), deals, error)) {
        CurrentFreeOffers = std::move(deals);
        return;
    }
    engine::Log::Warning("[AdvertisingCornerManager] The saved advertising deals do not read (" + error +
                             "); they are rolled anew",
                         this);
    // The manual refresh replaces unreadable deals without granting new video refreshes or
    // restarting the day's timer.
    ManualRefreshOffers();
}

void AdvertisingCornerManager::SaveCurrentOffers() {
    if (OfferDataSO* save = OffersSave()) save->SetCurrentFreeAdvertisingDeals(SavedDeal::WriteAll(CurrentFreeOffers));
}

void AdvertisingCornerManager::DailyRefreshOffers() {
    if (periodTimerController.Get() == nullptr) return;
    // Restarting the timer can raise state changes that lead back to this method; the scope makes
    // TryStartOffers ignore them until the refresh is done.
    RefreshScope scope(*this);
    SetAdRefreshCountLeft(_adRefreshDailyCount);
    RestartPeriodTimer();
    ResolveFreeOffers(_freeOfferGenerator.get());
    // Saved after the roll, so the next load restores these same deals.
    SaveCurrentOffers();
    DispatchRefreshedOnEndOfFrame();
}

void AdvertisingCornerManager::ManualRefreshOffers() {
    ResolveFreeOffers(_freeOfferGenerator.get());
    SaveCurrentOffers();
    DispatchRefreshedOnEndOfFrame();
}

} // namespace quarnis
