#pragma once
// Activates the bought subscription; false (the purchase stays pending) without the subscription
// service or a definition for the product.

#include "services/purchasing/APurchaseRewardResolver.h"
#include "services/purchasing/IPurchasingManager.h"

namespace quarnis {

class SubscriptionPurchaseRewardResolver : public APurchaseRewardResolver {
public:
    bool OnPurchaseComplete(StoreProduct* product) override;

    template <class V>
    void Fields(V& v) {
        APurchaseRewardResolver::Fields(v);
    }
};

} // namespace quarnis
