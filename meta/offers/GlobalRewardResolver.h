#pragma once
// The bundle resolver of the game's real-money offers: the offer's reward, its currencies doubled on
// the product's first granted purchase, claimed through the global reward claimer and shown in the
// claim window.

#include "services/purchasing/ABundleRewardResolver.h"

#include "view/windows/WindowDefinition.h"

#include <memory>

namespace quarnis {

class GlobalRewardResolver : public ABundleRewardResolver {
public:
    bool OpenClaimWindow = true;
    std::shared_ptr<WindowDefinition> ClaimWindowDefinition;

    using ABundleRewardResolver::ApplyReward;
    // The product counts as bought once the purchasing service has recorded it, which it does only
    // after a true answer: a purchase retried while unrecorded is still the first.
    bool ApplyReward(const std::shared_ptr<IAPOfferDefinition>& iapOfferDefinition, StoreProduct* product) override;

    template <class V>
    void Fields(V& v) {
        v("OpenClaimWindow", OpenClaimWindow);
        v("ClaimWindowDefinition", ClaimWindowDefinition);
    }
};

} // namespace quarnis
