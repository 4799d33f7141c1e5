#pragma once
// A resolver of bundles: the real-money offer with the product's id, found in the offer service, is
// handed to the subclass to grant. Without the offer service or the offer nothing is granted.

#include "services/purchasing/APurchaseRewardResolver.h"

#include "economy/offers/IAPOfferDefinition.h"

#include <memory>

namespace quarnis {

class ABundleRewardResolver : public APurchaseRewardResolver {
public:
    bool OnPurchaseComplete(StoreProduct* product) override { return ApplyReward(product); }
    virtual bool ApplyReward(const std::shared_ptr<IAPOfferDefinition>& iapOfferDefinition, StoreProduct* product) = 0;

    bool ApplyReward(StoreProduct* product);
};

} // namespace quarnis
