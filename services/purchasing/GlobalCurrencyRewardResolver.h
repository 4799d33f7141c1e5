#pragma once
// Grants a bundle's offer reward through the global currency claimer: at once, or silently with the
// claim window showing the gain.

#include "services/purchasing/ABundleRewardResolver.h"

#include "view/windows/WindowDefinition.h"

#include <memory>

namespace quarnis {

class GlobalCurrencyRewardResolver : public ABundleRewardResolver {
public:
    using ABundleRewardResolver::ApplyReward;
    bool ApplyReward(const std::shared_ptr<IAPOfferDefinition>& offer, StoreProduct* product) override;

    bool OpenClaimWindow = true;
    std::shared_ptr<WindowDefinition> ClaimWindowDefinition;

    template <class V>
    void Fields(V& v) {
        v("OpenClaimWindow", OpenClaimWindow);
        v("ClaimWindowDefinition", ClaimWindowDefinition);
    }
};

} // namespace quarnis
