#pragma once
// The game's special-offer ladder: configured by a SpecialOffersConfig, gated until the player reached
// room FirstOfferAfterLevelCount and saw the shop once and the dungeon screen twice, and kept away
// from the shop. Its history is the offers save's SpecialOffers member, and the offers save is the
// object it marks dirty.

#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/QuarnisSpecialOfferRewardPack.h"
#include "meta/offers/SpecialOffersConfig.h"

#include <memory>

namespace quarnis {

class QuarnisSpecialOfferManager : public ASpecialOffersManager {
public:
    int FirstOfferAfterLevelCount = 15;
    std::shared_ptr<SpecialOffersConfig> Config;

    const Ladder& SpecialOfferGenerators() const override;
    double MinDelayHours() const override;
    double MinShowDelayHours() const override;
    ISpecialOffersSO* SpecialOffersSO() const override;
    ASaveObjectDirty* RootSaveObject() const override;
    // Nothing opens while the shop window is open or the shop screen is current.
    WindowDetail::Ptr DisplayOffer(const PackPtr& pack) override;
    bool IsGlobalConditionMet() const override;
    void LogSpecialOffersData(const std::vector<float>& weights, const std::vector<float>& successRates) override;

    // The pack the offer window shows: the pack itself while its reward can be fully claimed, else a
    // fresh pack of the same offer, else a new weighted choice (both made active and written at once);
    // none when nothing can be offered. A pack of another class is std::bad_cast.
    std::shared_ptr<QuarnisSpecialOfferRewardPack> TestSpecialOfferValidity(const PackPtr& inputReward);
    // The shop window is open or the shop screen is current.
    static bool IsShopShowing();

    template <class V>
    void Fields(V& v) {
        ASpecialOffersManager::Fields(v);
        v("FirstOfferAfterLevelCount", FirstOfferAfterLevelCount);
        v("Config", Config);
    }
};

} // namespace quarnis
