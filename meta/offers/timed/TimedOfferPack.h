#pragma once
// A pack of timed offers: its id, its weight in the draw and its offers. The offers save and the remote
// pack lists hold packs in this form.

#include "meta/offers/timed/TimedOfferDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class TimedOfferPack {
public:
    using OfferList = std::vector<std::shared_ptr<TimedOfferDefinition>>;

    std::string offerPackID = "Unnamed offer pack";
    float baseWeight = 1.0f;
    OfferList offers;

    TimedOfferPack() = default;
    explicit TimedOfferPack(std::string id) : offerPackID(std::move(id)) {}
    virtual ~TimedOfferPack() = default;

    float CalculateWeight() const { return baseWeight; }

    template <class V>
    void Fields(V& v) {
        v("offerPackID", offerPackID);
        v("baseWeight", baseWeight);
        v("offers", offers);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("offerPackID", offerPackID);
        v("baseWeight", baseWeight);
        v("offers", offers);
    }
};

} // namespace quarnis
