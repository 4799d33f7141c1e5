/*
 * Claims a remove-ads reward by raising a flag on the advert service. The claimable test looks
 * only at the reward's kind, while the claim itself also needs an unclaimed reward and a running
 * service.
 */
#include "services/ads/NoAdsRewardClaimer.h"

#include "services/ads/IAds.h"
#include "services/ads/RemoveAdsRewardDefinition.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RemoveAdsRewardDefinition, "Quarnis.RemoveAdsRewardDefinition", "Quarnis", ARewardDefinition);

bool NoAdsRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<RemoveAdsRewardInstance> reward;
    return TryCastToTargetInstance(rewardInstance, reward);
}

bool NoAdsRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<RemoveAdsRewardInstance> reward;
    if (!TryCastToTargetInstance(rewardInstance, reward) || reward->IsClaimed()) return false;
    IAds* ads = Service<IAds>();
    if (ads == nullptr) return false;
    // The reward is marked only after the flag is set, so a claim refused for lack of the service
    // can be tried again.
    ads->SetHasRemoveAds(true);
    reward->SetIsClaimed(true);
    return true;
}

} // namespace quarnis
