#pragma once
// A purchase listener over designer-set entries: each product id names the resolver that grants its
// reward (the first entry of an id counts). A granted purchase raises the claimed event.

#include "services/purchasing/APurchaseListener.h"
#include "services/purchasing/RewardForPurchase.h"

#include "base/runtime/CallbackList.h"

#include <string>
#include <vector>

namespace quarnis {

class PurchaseListener : public APurchaseListener {
public:
    using ClaimedEvent = base::runtime::CallbackList<void(StoreProduct*, const RewardForPurchase&)>;

    std::vector<RewardForPurchase> PurchaseDefinitions;
    ClaimedEvent OnProductClaimedEvent;

    void OnPurchaseInitiated(const std::string& productID) override;
    platform::sdk::store::PurchaseProcessingResult ProcessPurchase(StoreProduct* product) override;
    void OnPurchaseFailed(StoreProduct* product, PurchaseFailureReason reason) override;
    bool IsListeningToId(const std::string& id) const override { return Entry(id) != nullptr; }

    template <class V>
    void Fields(V& v) {
        v("PurchaseDefinitions", PurchaseDefinitions);
    }

protected:
    virtual void ProductClaimed(StoreProduct* product, const RewardForPurchase& purchaseReward);
    void OnDestroy() override { OnProductClaimedEvent.Clear(); }

private:
    const RewardForPurchase* Entry(const std::string& id) const;
};

} // namespace quarnis
