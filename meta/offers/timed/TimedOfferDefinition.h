#pragma once
// A real-money offer of a timed pack, under its store product id, with the value multiplier its tile
// shows.

#include "economy/offers/IAPOfferDefinition.h"

#include "services/purchasing/ProductID.h"

#include <string>

namespace quarnis {

class TimedOfferDefinition : public IAPOfferDefinition {
public:
    int infoValueMultiplier = 0;
    // Not read: the offer id is the product id.
    quarnis::ProductID productID;

    TimedOfferDefinition() = default;
    explicit TimedOfferDefinition(std::string offerID) : IAPOfferDefinition(std::move(offerID), nullptr) {}

    template <class V>
    void Fields(V& v) {
        IAPOfferDefinition::Fields(v);
        v("infoValueMultiplier", infoValueMultiplier);
        v("productID", productID);
    }
    template <class V>
    void JsonMembers(V& v) {
        IAPOfferDefinition::JsonMembers(v);
        v("infoValueMultiplier", infoValueMultiplier);
        v("productID", productID);
    }
};

} // namespace quarnis
