#pragma once
// A bundle resolver without first-purchase doubling: the offer's reward claimed through the global
// reward claimer, shown in the claim window when asked.

#include "services/purchasing/ABundleRewardResolver.h"

#include "view/windows/WindowDefinition.h"

#include <memory>

namespace quarnis {

class UniversalBundleRewardResolver : public ABundleRewardResolver {
public:
    bool openClaimWindow = true;
    std::shared_ptr<WindowDefinition> claimWindowDefinition;

    using ABundleRewardResolver::ApplyReward;
    bool ApplyReward(const std::shared_ptr<IAPOfferDefinition>& iapOfferDefinition, StoreProduct* product) override;

    template <class V>
    void Fields(V& v) {
        v("openClaimWindow", openClaimWindow);
        v("claimWindowDefinition", claimWindowDefinition);
    }
};

} // namespace quarnis
