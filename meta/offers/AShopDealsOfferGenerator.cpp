/*
 * Walks a freshly built pack list until a deal's id matches; empty entries among packs or deals
 * are skipped, so gaps are allowed.
 */
#include "meta/offers/AShopDealsOfferGenerator.h"

namespace quarnis {

std::shared_ptr<AShopDealsDefinition> AShopDealsOfferGenerator::GetDealsOffer(const std::string& offerID) const {
    for (const std::shared_ptr<AShopDealsPack>& pack : Packs()) {
        if (!pack) continue;
        for (const std::shared_ptr<AShopDealsDefinition>& deal : pack->Offers())
            if (deal && deal->OfferID() == offerID) return deal;
    }
    return nullptr;
}

} // namespace quarnis
