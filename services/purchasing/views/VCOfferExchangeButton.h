#pragma once
// The offer exchange button over the global currency claimer. The reward is claimed first; only a
// claim that succeeded spends the price and opens the claim window.

#include "services/purchasing/views/AVCOfferExchangeButton.h"

#include "view/windows/WindowDefinition.h"

#include <memory>

namespace quarnis {

class VCOfferExchangeButton : public AVCOfferExchangeButton {
public:
    bool OpenClaimWindow = true;
    std::shared_ptr<WindowDefinition> ClaimWindowDefinition;

    bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) override;
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) override;

    template <class V>
    void Fields(V& v) {
        AVCOfferExchangeButton::Fields(v);
        v("OpenClaimWindow", OpenClaimWindow);
        v("ClaimWindowDefinition", ClaimWindowDefinition);
    }
};

} // namespace quarnis
