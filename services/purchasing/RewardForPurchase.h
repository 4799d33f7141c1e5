#pragma once
// Which resolver grants the reward of a product id.

#include "services/purchasing/APurchaseRewardResolver.h"
#include "services/purchasing/ProductID.h"

#include <memory>

namespace quarnis {

struct RewardForPurchase {
    quarnis::ProductID ProductID;
    std::shared_ptr<APurchaseRewardResolver> rewardResolver;

    template <class V>
    void Fields(V& v) {
        v("ProductID", ProductID);
        v("rewardResolver", rewardResolver);
    }
};

} // namespace quarnis
