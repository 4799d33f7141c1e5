#pragma once
// A generator of real-money offers from a designer list.

#include "economy/offers/AIAPOfferGenerator.h"

namespace quarnis {

class IAPOfferGenerator : public AIAPOfferGenerator {
public:
    IAPOfferList realCurrencyOffers;

    IAPOfferList RealCurrencyOffers() override { return realCurrencyOffers; }

    template <class V>
    void Fields(V& v) {
        AIAPOfferGenerator::Fields(v);
        v("realCurrencyOffers", realCurrencyOffers);
    }
};

} // namespace quarnis
