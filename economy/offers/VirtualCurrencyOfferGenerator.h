#pragma once
// A generator of in-game-currency offers from a designer list.

#include "economy/offers/AVirtualCurrencyOfferGenerator.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class VirtualCurrencyOfferGenerator : public AVirtualCurrencyOfferGenerator {
public:
    std::vector<std::shared_ptr<VirtualCurrencyOfferDefinition>> virtualCurrencyOffers;

    // A new copy of the list on every call.
    VirtualOfferList VirtualCurrencyOffers() override {
        return VirtualOfferList(virtualCurrencyOffers.begin(), virtualCurrencyOffers.end());
    }

    template <class V>
    void Fields(V& v) {
        AVirtualCurrencyOfferGenerator::Fields(v);
        v("virtualCurrencyOffers", virtualCurrencyOffers);
    }
};

} // namespace quarnis
