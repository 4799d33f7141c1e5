/*
 * Answers id lookups and amount searches over two lists, the realCurrencyOffers field and whatever
 * VirtualCurrencyOffers() returns for that call. The amount searches measure an offer by its
 * reward in the needed currency, not by its price.
 */
#include "economy/offers/ABasicOfferGenerator.h"

#include "economy/offers/OfferLookup.h"

namespace quarnis {

std::shared_ptr<IAPOfferDefinition> ABasicOfferGenerator::GetIAPOffer(const std::string& offerID) {
    return FindOfferWithID(realCurrencyOffers, offerID);
}

std::shared_ptr<AVirtualCurrencyOfferDefinition>
ABasicOfferGenerator::GetVirtualCurrencyOffer(const std::string& offerID) {
    return FindOfferWithID(VirtualCurrencyOffers(), offerID);
}

std::shared_ptr<AOfferDefinition> ABasicOfferGenerator::GetOffer(const std::string& offerID) {
    if (std::shared_ptr<IAPOfferDefinition> offer = GetIAPOffer(offerID)) return offer;
    return GetVirtualCurrencyOffer(offerID);
}

std::shared_ptr<AOfferDefinition>
ABasicOfferGenerator::GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) {
    const VirtualOfferList virtualOffers = VirtualCurrencyOffers();
    // The pointer arguments select the list search, whose two winners then meet in the two-offer
    // comparison. For a need of 100, winners of 80 and 150 give the 150 one; on equal amounts the
    // in-game-currency offer stays.
    return GetClosestOfferForCurrency(amount, GetClosestOfferForCurrency(amount, &virtualOffers),
                                      GetClosestOfferForCurrency(amount, &realCurrencyOffers));
}

std::shared_ptr<ABasicOfferGenerator::OfferList>
ABasicOfferGenerator::GetOffersForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                           std::shared_ptr<OfferList> destList) {
    // A missing amount gives null even when the caller passed a list, which then stays unchanged.
    if (!amount) return nullptr;
    if (!destList) destList = std::make_shared<OfferList>();
    const auto add = [&](const std::shared_ptr<AOfferDefinition>& offer) {
        std::shared_ptr<ICurrencyAmount> offered;
        // A need of 100 lets rewards of 100 and 300 in and keeps 50 out.
        if (AmountOf(offer.get(), *amount, offered) && offered->CompareTo(amount.get()) >= 0)
            destList->push_back(offer);
    };
    for (const std::shared_ptr<IAPOfferDefinition>& offer : realCurrencyOffers) add(offer);
    for (const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offer : VirtualCurrencyOffers()) add(offer);
    return destList;
}

} // namespace quarnis
