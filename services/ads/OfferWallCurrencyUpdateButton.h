#pragma once
// The credit-update button that pays a new report silently and then shows it: in its claim window, or
// by the fly-in when none is set. Only a claim that succeeded is shown; a failed one shows Failed.

#include "services/ads/AOfferWallCurrencyUpdateButton.h"

#include "view/windows/WindowDefinition.h"

#include <memory>

namespace quarnis {

class OfferWallCurrencyUpdateButton : public AOfferWallCurrencyUpdateButton {
public:
    std::shared_ptr<WindowDefinition> ClaimRewardWindow;

    void OnRewardReceived(const std::shared_ptr<IRewardInstance>& rewardInstance) override;

    template <class V>
    void Fields(V& v) {
        AOfferWallCurrencyUpdateButton::Fields(v);
        v("ClaimRewardWindow", ClaimRewardWindow);
    }
};

} // namespace quarnis
