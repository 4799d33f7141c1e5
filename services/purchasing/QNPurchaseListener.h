#pragma once
// The game's purchase listener: a claimed product is also recorded as bought in the app save, and the
// buyer is recorded by the session-recording service from then on.

#include "services/purchasing/PurchaseListener.h"

namespace quarnis {

class QNPurchaseListener : public PurchaseListener {
public:
    template <class V>
    void Fields(V& v) {
        PurchaseListener::Fields(v);
    }

protected:
    void ProductClaimed(StoreProduct* product, const RewardForPurchase& purchaseReward) override;
};

} // namespace quarnis
