#pragma once
// Grants a bought ladder product: the active offer's content, through the ladder. A product that is not
// the active offer's, or content that could not be granted, leaves the purchase pending with the store.

#include "services/purchasing/APurchaseRewardResolver.h"
#include "services/purchasing/IPurchasingManager.h"

namespace quarnis {

class SpecialOfferPurchaseResolver : public APurchaseRewardResolver {
public:
    bool OnPurchaseComplete(StoreProduct* product) override;

    template <class V>
    void Fields(V& v) {
        APurchaseRewardResolver::Fields(v);
    }
};

} // namespace quarnis
