#pragma once
// A pooled real-money offer: a store product with how long it runs once it becomes current.

#include "economy/offers/IAPOfferDefinition.h"

#include "core/data/UTimeSpan.h"

#include <string>

namespace quarnis::pooled {

class SpecialOfferDefinition : public IAPOfferDefinition {
public:
    // A display value nothing reads.
    int infoValueMultiplier = 0;
    Vanto::DataStructures::UTimeSpan duration;

    SpecialOfferDefinition() = default;
    explicit SpecialOfferDefinition(std::string offerID) : IAPOfferDefinition(std::move(offerID), nullptr) {}

    template <class V>
    void Fields(V& v) {
        IAPOfferDefinition::Fields(v);
        v("infoValueMultiplier", infoValueMultiplier);
        v("duration", duration);
    }
    template <class V>
    void JsonMembers(V& v) {
        IAPOfferDefinition::JsonMembers(v);
        v("infoValueMultiplier", infoValueMultiplier);
        v("duration", duration);
    }
};

} // namespace quarnis::pooled
