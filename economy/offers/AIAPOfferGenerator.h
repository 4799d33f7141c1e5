/*
 * Leaves one thing to a derived class, the list behind RealCurrencyOffers(); the lookup by id and
 * the closest-offer search are built on it here.
 */
#pragma once
// The base of generators of real-money offers only.

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IIAPOfferGenerator.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>

namespace quarnis {

class AIAPOfferGenerator : public AOfferGenerator, public IIAPOfferGenerator {
public:
    // None at once for an empty id.
    std::shared_ptr<IAPOfferDefinition> GetIAPOffer(const std::string& offerID) override;
    // Goes through the virtual GetIAPOffer, so an override of the typed lookup also changes this
    // one.
    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override { return GetIAPOffer(offerID); }
    // This override would hide the static overloads of AOfferGenerator that its own body calls;
    // the using-declaration after it keeps them visible.
    std::shared_ptr<AOfferDefinition>
    GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) override;
    using AOfferGenerator::GetClosestOfferForCurrency;

    template <class V>
    void Fields(V& v) {
        AOfferGenerator::Fields(v);
    }

protected:
    AIAPOfferGenerator() = default;
};

} // namespace quarnis
