#pragma once
// The saved position of one special-offer pool pack: its current pool, its current offer (the offer
// holder's save id) and how many offers of the pool were shown, the current one included. An unknown
// pack reads as (none, none, 0).

#include <optional>
#include <string>

namespace quarnis {

struct SpecialOfferPoolPackData {
    std::optional<std::string> currentPoolID;
    std::optional<std::string> currentOffer;
    int displayedOffers = 0;

    friend bool operator==(const SpecialOfferPoolPackData&, const SpecialOfferPoolPackData&) = default;

    template <class V>
    void JsonMembers(V& v) {
        v("currentPoolID", currentPoolID);
        v("currentOffer", currentOffer);
        v("displayedOffers", displayedOffers);
    }
};

} // namespace quarnis
