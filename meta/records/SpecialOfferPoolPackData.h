#pragma once
// The in-memory state of one special-offer pool pack: its current pool, its current offer holder and
// how many offers of the pool were shown. An unknown pack reads as (none, none, 0).

#include "engine/assets/Asset.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

struct SpecialOfferPoolPackData {
    std::optional<std::string> currentPoolID;
    std::shared_ptr<engine::Asset> currentOffer;
    int displayedOffers = 0;
};

} // namespace quarnis
