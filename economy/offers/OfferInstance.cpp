/*
 * Copies a rolled offer; a missing reward stays missing in the copy.
 */
#include "economy/offers/OfferInstance.h"

namespace quarnis {

std::shared_ptr<IRewardInstance> OfferInstance::GetCopy(bool) const {
    return std::make_shared<OfferInstance>(_offerID, CopiedReward());
}

} // namespace quarnis
