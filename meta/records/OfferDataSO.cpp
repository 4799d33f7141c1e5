/*
 * Sets up an empty offers save and looks up or replaces pool-pack records by id. A lookup never
 * adds a record, while a replacement marks the save dirty.
 */
#include "meta/records/OfferDataSO.h"

namespace quarnis {

// Writes the fields directly instead of through Set, so filling in defaults marks nothing dirty.
void OfferDataSO::WriteDefaults() {
    _currentDailyPackOffer.reset();
    _currentLimitedTimePackOffer.reset();
    _dailyDealsAdRefreshLeft = 0;
    _currentFreeDailyDeal.reset();
    _currentCurrencyDailyDeals.clear();
    _advertisingDealsAdRefreshLeft = 0;
    _currentFreeAdvertisingDeals.clear();
    // WipeData would keep the expiry counts.
    _specialOffers.Reset();
    _specialOfferPoolPacksData.clear();
}

SpecialOfferPoolPackData OfferDataSO::GetDataForSpecialOfferPoolPack(const std::string& poolPackID) const {
    const auto it = _specialOfferPoolPacksData.find(poolPackID);
    return it != _specialOfferPoolPacksData.end() ? it->second : SpecialOfferPoolPackData{};
}

void OfferDataSO::SetDataForSpecialOfferPoolPack(const std::string& poolPackID, SpecialOfferPoolPackData data) {
    _specialOfferPoolPacksData.insert_or_assign(poolPackID, std::move(data));
    SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
