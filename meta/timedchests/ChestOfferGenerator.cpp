#include "meta/timedchests/ChestOfferGenerator.h"

namespace quarnis {

std::shared_ptr<TimedChestOfferDefinition> ChestOfferGenerator::GetChestOffer(const std::string& offerID) const {
    for (const std::shared_ptr<TimedChestOfferDefinition>& offer : timedChestOffers)
        if (offer && offer->OfferID() == offerID) return offer;
    return nullptr;
}

} // namespace quarnis
