#pragma once
// A resolver of bundles: the real-money offer with the product's id, found in the offer service, is
// handed to the subclass to grant. Without the offer service or the offer nothing is granted.

#include "services/purchasing/APurchaseRewardResolver.h"

#include "economy/offers/IAPOfferDefinition.h"

#include "view/windows/WindowDefinition.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class ABundleRewardResolver : public APurchaseRewardResolver {
public:
    bool OnPurchaseComplete(StoreProduct* product) override { return ApplyReward(product); }
    virtual bool ApplyReward(const std::shared_ptr<IAPOfferDefinition>& iapOfferDefinition, StoreProduct* product) = 0;

    bool ApplyReward(StoreProduct* product);

protected:
    // The reward of a new instance of the offer (conditions checked); none without one.
    static std::shared_ptr<IRewardInstance> NewOfferReward(const std::shared_ptr<IAPOfferDefinition>& offer);
    // Grants the reward through the global reward claimer: a normal claim, or, with the claim window,
    // a silent claim of the whole tree shown in that window. The answer is the claim's: a refused claim
    // grants nothing and opens nothing. Without the window service or definition the claim is normal.
    static bool ClaimReward(const std::shared_ptr<IRewardInstance>& reward, bool openClaimWindow,
                            const std::shared_ptr<WindowDefinition>& claimWindow);
};

} // namespace quarnis
