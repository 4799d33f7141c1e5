#pragma once
// What the store calls back: the end of the initialisation, a purchase the store reports bought, and a
// purchase that failed. The product handed over stays the store's.

#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/StoreTypes.h"

namespace platform::sdk::store {

class StoreController;
class ExtensionProvider;

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(StoreController* controller, ExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(Product* product) = 0;
    virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
};

} // namespace platform::sdk::store
