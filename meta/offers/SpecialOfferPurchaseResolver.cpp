/*
 * Matches a completed purchase to the running offer by comparing the product id with the offer id,
 * then leaves the granting to the offers manager. Both refusals after the null check log a warning
 * with the id. True is returned only once the manager reports the rewards granted.
 */
#include "meta/offers/SpecialOfferPurchaseResolver.h"

#include "meta/offers/ASpecialOffersManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferPurchaseResolver, "Quarnis.SpecialOfferPurchaseResolver", "Quarnis",
                     APurchaseRewardResolver);

bool SpecialOfferPurchaseResolver::OnPurchaseComplete(StoreProduct* product) {
    if (product == nullptr) return false;
    const std::string& id = product->ID();
    ASpecialOffersManager* offers = Service<ASpecialOffersManager>();
    const ASpecialOffersManager::PackPtr active = offers != nullptr ? offers->GetActiveOffer() : nullptr;
    if (!active || active->OfferID() != id) {
        engine::Log::Warning("[SpecialOfferPurchaseResolver] The product '" + id +
                                 "' is not the active special offer's: the purchase stays pending",
                             this);
        return false;
    }
    // The manager can't be null here: without one, the active offer stays empty and the branch
    // above has returned.
    if (!offers->GrantActiveOfferRewards()) {
        engine::Log::Warning("[SpecialOfferPurchaseResolver] The content of the product '" + id +
                                 "' could not be granted: the purchase stays pending",
                             this);
        return false;
    }
    return true;
}

} // namespace quarnis
