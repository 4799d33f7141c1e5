#pragma once
// The game's generator of both kinds of offers: real-money offers and the game's in-game-currency
// offers, each a designer list.

#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "economy/offers/ABasicOfferGenerator.h"

#include <memory>
#include <vector>

namespace quarnis {

class QNBasicOfferGenerator : public ABasicOfferGenerator {
public:
    std::vector<std::shared_ptr<QNVirtualCurrencyOfferDefinition>> virtualCurrencyOffers;

    // A new list on every call, so that a caller's changes never reach the designer list.
    VirtualOfferList VirtualCurrencyOffers() override {
        return VirtualOfferList(virtualCurrencyOffers.begin(), virtualCurrencyOffers.end());
    }

    template <class V>
    void Fields(V& v) {
        ABasicOfferGenerator::Fields(v);
        v("virtualCurrencyOffers", virtualCurrencyOffers);
    }
};

} // namespace quarnis
