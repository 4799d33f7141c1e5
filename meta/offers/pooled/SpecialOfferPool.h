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

    template <class V>
    void Fields(V& v) {
        v("uniqueID", uniqueID);
        v("offers", offers);
    }
};

} // namespace quarnis
