#pragma once
// A generator of both kinds of offers, each a designer list.

#include "economy/offers/ABasicOfferGenerator.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class BasicOfferGenerator : public ABasicOfferGenerator {
public:
    VirtualOfferList virtualCurrencyOffers;

    // A new copy of the list on every call.
    VirtualOfferList VirtualCurrencyOffers() override { return virtualCurrencyOffers; }
    const VirtualOfferList& Offers() const { return virtualCurrencyOffers; }
    void SetOffers(VirtualOfferList offers) { virtualCurrencyOffers = std::move(offers); }

    template <class V>
    void Fields(V& v) {
        ABasicOfferGenerator::Fields(v);
        v("virtualCurrencyOffers", virtualCurrencyOffers);
    }
};

} // namespace quarnis
