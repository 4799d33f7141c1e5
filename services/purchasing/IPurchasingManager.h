#pragma once
// The purchasing service: the one way the game sells real-money products. Buttons and displays follow
// it through its signals; the store's completions reach the purchase listeners, which grant rewards.

#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/StoreTypes.h"

#include "core/services/IService.h"

#include "base/signals/Signal.h"

#include <string>

namespace quarnis {

using StoreProduct = platform::sdk::store::Product;
using PurchaseFailureReason = platform::sdk::store::PurchaseFailureReason;

class IPurchasingManager : public IService {
public:
    using ResultSignal = base::signals::Signal<StoreProduct*, bool, PurchaseFailureReason>;

    virtual bool Initialized() const = 0;
    // After the initialisation, after a purchase starts, after every purchase result.
    virtual base::signals::Signal<>& OnStateChange() = 0;
    // Empty when no purchase is in progress.
    virtual const std::string& CurrentPurchaseID() const = 0;
    // (product, success, reason); a success carries the reason Unknown.
    virtual ResultSignal& OnPurchaseResult() = 0;
    virtual void InitializePurchasing() = 0;
    virtual StoreProduct* GetProduct(const std::string& productID) = 0;
    // True when the purchase was started; refusals are silent.
    virtual bool InitiatePurchase(const std::string& productID) = 0;
    virtual bool RestoringTransactions() const = 0;
    virtual void RestoreTransactions() = 0;
    // The number of pending purchases completed.
    virtual int TryToApplyPendingPurchases() = 0;
    virtual std::string UnavailableTitle() const = 0;
    virtual std::string UnavailableDescription() const = 0;
    virtual std::string UnavailablePrice() const = 0;
    virtual std::string MissingProductTitle() const = 0;
    virtual std::string MissingProductDescription() const = 0;
    virtual std::string MissingProductPrice() const = 0;
};

} // namespace quarnis
