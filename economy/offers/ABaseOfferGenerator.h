#pragma once
// The base of offer generators: definition assets that know which offer has an id and which offer best
// covers a missing amount of a currency. Starting play updates the offers.

#include "economy/offers/AOfferDefinition.h"

#include "economy/records/ICurrencyAmount.h"

#include "core/platform/EnhancedAsset.h"

#include <memory>
#include <string>

namespace quarnis {

class ABaseOfferGenerator : public EnhancedAsset {
public:
    virtual std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) = 0;
    // None for a missing amount or when no offer gives any of its currency.
    virtual std::shared_ptr<AOfferDefinition>
    GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) = 0;
    virtual void TryRemoteUpdate() {}
    virtual void UpdateOffers() {}

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
    }

protected:
    ABaseOfferGenerator() = default;

    void PlayModeStarted() override { UpdateOffers(); }
};

} // namespace quarnis
