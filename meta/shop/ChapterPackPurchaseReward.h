#pragma once
// The purchase resolver of the chapter packs: the bundle's reward, then the local time of the purchase
// appended to the offer's purchase times. A refused reward records nothing.

#include "meta/offers/UniversalBundleRewardResolver.h"

#include <memory>

namespace quarnis {

class ChapterPackPurchaseReward : public UniversalBundleRewardResolver {
public:
    using UniversalBundleRewardResolver::ApplyReward;
    bool ApplyReward(const std::shared_ptr<IAPOfferDefinition>& offer, StoreProduct* product) override;

    template <class V>
    void Fields(V& v) {
        UniversalBundleRewardResolver::Fields(v);
    }
};

} // namespace quarnis
