/*
 * Grants a pack's reward through the global claimer and then lets the ladder's manager show the
 * claim window.
 */
#include "meta/offers/QuarnisSpecialOfferRewardPack.h"

#include "meta/offers/ASpecialOffersManager.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "core/services/Services.h"

namespace quarnis {

bool QuarnisSpecialOfferRewardPack::GrantContent() {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    const std::shared_ptr<IRewardInstance>& reward = RewardInstance();
    if (claimer == nullptr || !reward || !claimer->CanBeFullyClaimed(reward)) return false;
    if (!claimer->TryClaimSilently(reward, false)) return false;
    // The window comes after the successful claim; without a manager the grant still counts and
    // returns true.
    if (ASpecialOffersManager* manager = Service<ASpecialOffersManager>()) manager->ShowClaimRewardWindow(reward);
    return true;
}

} // namespace quarnis
