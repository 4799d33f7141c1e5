/*
 * Overrides the base copy so that the result keeps its class and price.
 */
#include "economy/offers/VirtualCurrencyOfferInstance.h"

namespace quarnis {

std::shared_ptr<IRewardInstance> VirtualCurrencyOfferInstance::GetCopy(bool) const {
    return std::make_shared<VirtualCurrencyOfferInstance>(_offerID, CopiedReward(), Price);
}

} // namespace quarnis
