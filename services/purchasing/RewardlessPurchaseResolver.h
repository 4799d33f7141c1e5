#pragma once
// A resolver of purchases that unlock something rather than grant an offer's reward.

#include "services/purchasing/APurchaseRewardResolver.h"

namespace quarnis {

class RewardlessPurchaseResolver : public APurchaseRewardResolver {
public:
    bool OnPurchaseComplete(StoreProduct* product) override { return ApplyReward(product); }
    virtual bool ApplyReward(StoreProduct* product) = 0;
};

} // namespace quarnis
