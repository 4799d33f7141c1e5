/*
 * Gives the offer service the definitions behind the pooled holders, and finds a holder or its
 * definition by offer id. The queries read offerHolders afresh and skip a null holder or one
 * without a definition.
 */
#include "meta/offers/pooled/SpecialOfferGenerator.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferGenerator, "Quarnis.SpecialOfferGenerator", "Quarnis", AIAPOfferGenerator);

SpecialOfferGenerator::IAPOfferList SpecialOfferGenerator::RealCurrencyOffers() {
    IAPOfferList offers;
    for (const auto& holder : offerHolders)
        if (holder && holder->offerDefinition) offers.push_back(holder->offerDefinition);
    return offers;
}

std::shared_ptr<SpecialOfferPooledHolder> SpecialOfferGenerator::GetSpecialOfferHolder(const std::string& id) const {
    // The scan is linear and compares with OfferID(), the same value the holder returns as its
    // SaveID().
    for (const auto& holder : offerHolders)
        if (holder && holder->offerDefinition && holder->offerDefinition->OfferID() == id) return holder;
    return nullptr;
}

std::shared_ptr<pooled::SpecialOfferDefinition> SpecialOfferGenerator::GetSpecialOffer(const std::string& id) const {
    const auto holder = GetSpecialOfferHolder(id);
    return holder ? holder->offerDefinition : nullptr;
}

} // namespace quarnis
