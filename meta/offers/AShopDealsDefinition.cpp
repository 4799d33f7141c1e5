/*
 * Builds a deal's offer instance from its id, the given reward and the price held at that moment.
 */
#include "meta/offers/AShopDealsDefinition.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

namespace quarnis {

std::shared_ptr<IOfferInstance>
AShopDealsDefinition::NewOfferInstance(std::shared_ptr<IRewardInstance> rewardInstance) {
    return std::make_shared<VirtualCurrencyOfferInstance>(_offerID, std::move(rewardInstance), _currentPrice);
}

} // namespace quarnis
