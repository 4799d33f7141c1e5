#pragma once
// An ordered list of pooled offers.

#include "meta/offers/pooled/SpecialOfferPooledHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

struct SpecialOfferPool {
    std::string uniqueID;
    std::vector<std::shared_ptr<SpecialOfferPooledHolder>> offers;

    // The same members in designer data and in a remote value (offers named by their save ids).
    template <class V>
    void Fields(V& v) {
        JsonMembers(v);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("uniqueID", uniqueID);
        v("offers", offers);
    }
};

} // namespace quarnis
