#pragma once
// The currency deal generator of the daily deals: a type of its own, so that the offer service hands
// the daily deals this generator.

#include "meta/offers/CurrencyDealsOfferGenerator.h"

namespace quarnis {

class CurrencyDailyDealsOfferGenerator : public CurrencyDealsOfferGenerator {
public:
    template <class V>
    void Fields(V& v) {
        CurrencyDealsOfferGenerator::Fields(v);
    }
};

} // namespace quarnis
