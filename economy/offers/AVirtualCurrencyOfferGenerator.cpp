/*
 * Runs the id lookup and the closest-offer search on the list that VirtualCurrencyOffers() returns
 * for that call.
 */
#include "economy/offers/AVirtualCurrencyOfferGenerator.h"

#include "economy/offers/OfferLookup.h"

namespace quarnis {

std::shared_ptr<AVirtualCurrencyOfferDefinition>
AVirtualCurrencyOfferGenerator::GetVirtualCurrencyOffer(const std::string& offerID) {
    return FindOfferWithID(VirtualCurrencyOffers(), offerID);
}

std::shared_ptr<AOfferDefinition>
AVirtualCurrencyOfferGenerator::GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) {
    // Kept in a local so that its address can be passed to the list search.
    const VirtualOfferList offers = VirtualCurrencyOffers();
    return GetClosestOfferForCurrency(amount, &offers);
}

} // namespace quarnis
