#pragma once
// A generator of in-game-currency offers from a designer list.

#include "economy/offers/AVirtualCurrencyOfferGenerator.h"

namespace quarnis {

class VirtualCurrencyOfferGenerator : public AVirtualCurrencyOfferGenerator {
public:
    VirtualOfferList virtualCurrencyOffers;

    // A new copy of the list on every call.
    VirtualOfferList VirtualCurrencyOffers() override { return virtualCurrencyOffers; }

    template <class V>
    void Fields(V& v) {
        AVirtualCurrencyOfferGenerator::Fields(v);
        v("virtualCurrencyOffers", virtualCurrencyOffers);
    }
};

} // namespace quarnis
