/*
 * Builds the reward from the offer definition alone, ignoring the store product, and returns the
 * result of claiming it with the claim window settings held in this resolver's fields.
 */
#include "meta/offers/UniversalBundleRewardResolver.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UniversalBundleRewardResolver, "Quarnis.UniversalBundleRewardResolver", "Quarnis",
                     ABundleRewardResolver);

bool UniversalBundleRewardResolver::ApplyReward(const std::shared_ptr<IAPOfferDefinition>& iapOfferDefinition,
                                                StoreProduct*) {
    return ClaimReward(NewOfferReward(iapOfferDefinition), openClaimWindow, claimWindowDefinition);
}

} // namespace quarnis
