#pragma once
// The save object of the "offers" storage: the shop's timed packs, daily deals and advertising deals
// with their refresh counters. The deal instances are kept as written until the offers' types come
// with the meta game; the timed packs are kept as written by their service. The special-offer pool
// packs' positions and the ladder's history are kept here too; a file without them reads as none.

#include "meta/records/SpecialOfferPoolPackData.h"
#include "meta/records/SpecialOffersSO.h"
#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/KeptJson.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class OfferDataSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override;

    // The current timed packs, each a whole pack with its offers; none before the first draw.
    const std::optional<KeptJson>& CurrentDailyPackOffer() const { return _currentDailyPackOffer; }
    void SetCurrentDailyPackOffer(std::optional<KeptJson> value) { Set(_currentDailyPackOffer, value); }
    const std::optional<KeptJson>& CurrentLimitedTimePackOffer() const { return _currentLimitedTimePackOffer; }
    void SetCurrentLimitedTimePackOffer(std::optional<KeptJson> value) { Set(_currentLimitedTimePackOffer, value); }
    int DailyDealsAdRefreshLeft() const { return _dailyDealsAdRefreshLeft; }
    void SetDailyDealsAdRefreshLeft(int value) { Set(_dailyDealsAdRefreshLeft, value); }
    const std::optional<KeptJson>& CurrentFreeDailyDeal() const { return _currentFreeDailyDeal; }
    void SetCurrentFreeDailyDeal(std::optional<KeptJson> value) { Set(_currentFreeDailyDeal, value); }
    const std::vector<KeptJson>& CurrentCurrencyDailyDeals() const { return _currentCurrencyDailyDeals; }
    void SetCurrentCurrencyDailyDeals(std::vector<KeptJson> value) { Set(_currentCurrencyDailyDeals, value); }
    int AdvertisingDealsAdRefreshLeft() const { return _advertisingDealsAdRefreshLeft; }
    void SetAdvertisingDealsAdRefreshLeft(int value) { Set(_advertisingDealsAdRefreshLeft, value); }
    const std::vector<KeptJson>& CurrentFreeAdvertisingDeals() const { return _currentFreeAdvertisingDeals; }
    void SetCurrentFreeAdvertisingDeals(std::vector<KeptJson> value) { Set(_currentFreeAdvertisingDeals, value); }

    // The ladder's history; its changes are marked by the ladder.
    SpecialOffersSO& SpecialOffers() { return _specialOffers; }
    const SpecialOffersSO& SpecialOffers() const { return _specialOffers; }

    // The stored record, or (none, none, 0).
    SpecialOfferPoolPackData GetDataForSpecialOfferPoolPack(const std::string& poolPackID) const;
    // Replaces any earlier record and marks the save dirty, so that the position survives a restart.
    void SetDataForSpecialOfferPoolPack(const std::string& poolPackID, SpecialOfferPoolPackData data);

    template <class V>
    void JsonMembers(V& v) {
        v("_currentDailyPackOffer", _currentDailyPackOffer);
        v("_currentLimitedTimePackOffer", _currentLimitedTimePackOffer);
        v("DailyDealsAdRefreshLeft", _dailyDealsAdRefreshLeft);
        v("CurrentFreeDailyDeal", _currentFreeDailyDeal);
        v("CurrentCurrencyDailyDeals", _currentCurrencyDailyDeals);
        v("AdvertisingDealsAdRefreshLeft", _advertisingDealsAdRefreshLeft);
        // Singular in the file, plural in code.
        v("CurrentFreeAdvertisingDeal", _currentFreeAdvertisingDeals);
        v("SpecialOffers", _specialOffers);
        v("_specialOfferPoolPacksData", _specialOfferPoolPacksData);
    }

private:
    template <class F, class T>
    void Set(F& field, T&& value) {
        field = std::forward<T>(value);
        SetDirty(DirtyFlag::OnEndOfFrame);
    }

    std::optional<KeptJson> _currentDailyPackOffer;
    std::optional<KeptJson> _currentLimitedTimePackOffer;
    int _dailyDealsAdRefreshLeft = 0;
    std::optional<KeptJson> _currentFreeDailyDeal;
    std::vector<KeptJson> _currentCurrencyDailyDeals;
    int _advertisingDealsAdRefreshLeft = 0;
    std::vector<KeptJson> _currentFreeAdvertisingDeals;
    SpecialOffersSO _specialOffers;
    std::map<std::string, SpecialOfferPoolPackData> _specialOfferPoolPacksData;
};

} // namespace quarnis
