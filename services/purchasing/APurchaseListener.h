#pragma once
// A scene component that hears the purchases of the product ids it knows and grants their rewards.

#include "services/purchasing/IPurchasingManager.h"

#include "platform/sdk/store/StoreTypes.h"

#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace quarnis {

class APurchaseListener : public engine::ScriptBehaviour {
public:
    virtual void OnPurchaseInitiated(const std::string& productID) = 0;
    virtual platform::sdk::store::PurchaseProcessingResult ProcessPurchase(StoreProduct* product) = 0;
    virtual void OnPurchaseFailed(StoreProduct* product, PurchaseFailureReason reason) = 0;
    virtual bool IsListeningToId(const std::string& id) const = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
