#pragma once
// The advertising corner: six free deals a day, each claimed for a video, re-rolled by video.

#include "meta/shop/AShopDealsManager.h"

#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/OfferManager.h"

#include <memory>

namespace quarnis {

class AdvertisingCornerManager : public AShopDealsManager<AdvertisingCornerManager> {
public:
    std::shared_ptr<FreeDealsOfferGenerator> _freeOfferGenerator;

    int CurrencyOfferCount() const override { return 0; }
    int FreeOfferCount() const override { return 6; }
    // The offers save's count; 0 while it is not loaded.
    int AdRefreshCountLeft() const override;
    void SetAdRefreshCountLeft(int value) override;
    void SetupGenerators(OfferManager& manager) override;
    void LoadSavedOffers() override;
    void SaveCurrentOffers() override;
    void DailyRefreshOffers() override;
    void ManualRefreshOffers() override;

    template <class V>
    void Fields(V& v) {
        AShopDealsManager<AdvertisingCornerManager>::Fields(v);
        v("_freeOfferGenerator", _freeOfferGenerator);
    }
};

} // namespace quarnis
