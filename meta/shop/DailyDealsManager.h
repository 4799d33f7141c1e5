#pragma once
// The daily deals: five currency deals and one free deal a day, re-rolled (the currency deals only) by
// video or for a price. The remote "daily_deals_config" sets the gem ranges, the refresh price and the
// video refreshes a day, from the next roll on.

#include "meta/shop/AShopDealsManager.h"

#include "meta/offers/AShopDealsDefinition.h"
#include "meta/offers/CurrencyDealsOfferGenerator.h"
#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/OfferManager.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/conditions/ICondition.h"
#include "persistence/remote/RemoteDataValue.h"

#include "engine/routines/Routine.h"

#include <memory>
#include <string>

namespace quarnis {

class DailyDealsManager : public AShopDealsManager<DailyDealsManager>, public IDailyDealsService {
public:
    static constexpr const char* RemoteDailyDealsID = "daily_deals_config";
    static constexpr const char* GemOffersRegularRangeID = "GemOffersRegularRange";
    static constexpr const char* GemOffersSpenderRangeID = "GemOffersSpenderRange";
    static constexpr const char* RefreshPriceID = "RefreshPrice";
    static constexpr const char* DailyAdRefreshCountID = "DailyAdRefreshCount";

    std::shared_ptr<CurrencyDealsOfferGenerator> _currencyOfferGenerator;
    std::shared_ptr<FreeDealsOfferGenerator> _freeOfferGenerator;
    std::shared_ptr<ICondition> visibleCondition;

    void RegisterService() override;
    void UnregisterService() override;

    int CurrencyOfferCount() const override { return 5; }
    int FreeOfferCount() const override { return 1; }
    // The offers save's count; 0 while it is not loaded.
    int AdRefreshCountLeft() const override;
    void SetAdRefreshCountLeft(int value) override;
    void SetupGenerators(OfferManager& manager) override;
    void LoadSavedOffers() override;
    void SaveCurrentOffers() override;
    void DailyRefreshOffers() override;
    void ManualRefreshOffers() override;

    bool EvaluateCondition() const { return !visibleCondition || visibleCondition->Evaluate(); }
    bool IsAvailableFreeDeal() override;
    // The currency generator's deals first, then the free generator's; none when no deal has that id.
    std::shared_ptr<AShopDealsDefinition> GetOfferByID(const std::string& id) const;
    // The children of "daily_deals_config", each only when present and readable.
    void ApplyRemoteConfig(const RemoteDataValue& value);

    template <class V>
    void Fields(V& v) {
        AShopDealsManager<DailyDealsManager>::Fields(v);
        v("_currencyOfferGenerator", _currencyOfferGenerator);
        v("_freeOfferGenerator", _freeOfferGenerator);
        v("visibleCondition", visibleCondition);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
};

} // namespace quarnis
