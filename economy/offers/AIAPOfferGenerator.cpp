/*
 * Looks up real-money offers by id and picks the closest one for a needed amount, both on the list
 * that RealCurrencyOffers() returns for that call.
 */
#include "economy/offers/AIAPOfferGenerator.h"

#include "economy/offers/OfferLookup.h"

namespace quarnis {

std::shared_ptr<IAPOfferDefinition> AIAPOfferGenerator::GetIAPOffer(const std::string& offerID) {
    if (offerID.empty()) return nullptr;
    return FindOfferWithID(RealCurrencyOffers(), offerID);
}

std::shared_ptr<AOfferDefinition>
AIAPOfferGenerator::GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) {
    const IAPOfferList offers = RealCurrencyOffers();
    return GetClosestOfferForCurrency(amount, &offers);
}

} // namespace quarnis
