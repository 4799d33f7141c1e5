/*
 * Finds a timed chest offer by id, leaving the search to the shared offer lookup.
 */
#include "meta/timedchests/ChestOfferGenerator.h"

#include "economy/offers/OfferLookup.h"

namespace quarnis {

std::shared_ptr<TimedChestOfferDefinition> ChestOfferGenerator::GetChestOffer(const std::string& offerID) const {
    return FindOfferWithID(chestOffers, offerID);
}

} // namespace quarnis
