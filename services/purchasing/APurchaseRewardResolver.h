#pragma once
// A designer asset that grants the reward of one kind of purchase. By default it grants nothing, so a
// purchase it resolves stays pending.

#include "services/purchasing/IPurchasingManager.h"

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class APurchaseRewardResolver : public engine::Asset {
public:
    virtual void OnPurchaseInitiated(const std::string& productID) { (void)productID; }
    // True when the reward was granted.
    virtual bool OnPurchaseComplete(StoreProduct* product) {
        (void)product;
        return false;
    }
    virtual void OnPurchaseFailed(StoreProduct* product) { (void)product; }

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
