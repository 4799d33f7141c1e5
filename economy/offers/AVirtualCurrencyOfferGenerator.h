/*
 * Narrows the generator interface to one kind of offer: a derived class supplies the list through
 * VirtualCurrencyOffers(), and both the lookup by id and the closest-offer search work on it.
 */
#pragma once
// The base of generators of in-game-currency offers only.

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IVirtualCurrencyOfferGenerator.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>

namespace quarnis {

class AVirtualCurrencyOfferGenerator : public AOfferGenerator, public IVirtualCurrencyOfferGenerator {
public:
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) override;
    // The typed lookup does the work; its result converts to the base pointer.
    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override {
        return GetVirtualCurrencyOffer(offerID);
    }
    // Declaring this overload hides the inherited ones of the same name, so the using-declaration
    // after it is needed for the list search to be found.
    std::shared_ptr<AOfferDefinition>
    GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) override;
    using AOfferGenerator::GetClosestOfferForCurrency;

    template <class V>
    void Fields(V& v) {
        AOfferGenerator::Fields(v);
    }

protected:
    AVirtualCurrencyOfferGenerator() = default;
};

} // namespace quarnis
