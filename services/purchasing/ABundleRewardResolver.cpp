#include "services/purchasing/ABundleRewardResolver.h"

#include "economy/offers/IOfferManager.h"

#include "core/services/Services.h"

namespace quarnis {

bool ABundleRewardResolver::ApplyReward(StoreProduct* product) {
    IOfferManager* offers = Service<IOfferManager>();
    if (offers == nullptr || product == nullptr) return false;
    std::shared_ptr<IAPOfferDefinition> offer = offers->GetRealCurrencyOffer(product->ID());
    if (!offer) return false;
    return ApplyReward(offer, product);
}

} // namespace quarnis
