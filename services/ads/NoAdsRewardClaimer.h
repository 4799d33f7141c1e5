#pragma once
// The claimer of the remove-ads reward: sets the advert service's remove-ads flag. The flag lives in the
// service's memory only.

#include "services/ads/RemoveAdsRewardInstance.h"

#include "economy/rewards/ARewardClaimerOf.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class NoAdsRewardClaimer : public ARewardClaimerOf<RemoveAdsRewardInstance> {
public:
    // Exactly the remove-ads rewards, claimed or not.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // False, changing nothing, for a claimed reward, one of another kind, or without an advert service.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void Dispose() override {}
};

} // namespace quarnis
