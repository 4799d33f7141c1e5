#pragma once
// A pack of timed offers as the offers save holds it: its id, its weight in the draw and its offers,
// kept as written until the offers' own types come with the meta game.

#include "persistence/storage/KeptJson.h"

#include <string>
#include <vector>

namespace quarnis {

struct TimedOfferPack {
    std::string offerPackID = "Unnamed offer pack";
    float baseWeight = 1.0f;
    std::vector<KeptJson> offers;

    float CalculateWeight() const { return baseWeight; }

    template <class V>
    void JsonMembers(V& v) {
        v("offerPackID", offerPackID);
        v("baseWeight", baseWeight);
        v("offers", offers);
    }
};

} // namespace quarnis
