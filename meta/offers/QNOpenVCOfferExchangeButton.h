#pragma once
// A shop tile of an in-game-currency offer: it never pays. A click, with or without enough currency,
// opens the confirm window on the offer's definition (else its instance); a confirm window that closes
// with true asks the UI hub for the currency of the tile's price.

#include "services/purchasing/views/AVCOfferExchangeButton.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include <memory>

namespace quarnis {

class QNOpenVCOfferExchangeButton : public AVCOfferExchangeButton {
public:
    std::shared_ptr<WindowDefinition> ClaimWindowDefinition;

    void UpdateOffer() override;
    // Opens the confirm window; true when it opened.
    bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) override;
    // The global reward claimer's answer; false without one.
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void HandleHasEnoughCurrency() override { HandleExchange(OfferDefinition(), OfferInstance()); }
    void HandleNotEnoughCurrency() override { HandleExchange(OfferDefinition(), OfferInstance()); }
    void OnClaimWindowCallback(const WindowDetail::ReturnDataPtr& windowReturnData);

    template <class V>
    void Fields(V& v) {
        AVCOfferExchangeButton::Fields(v);
        v("ClaimWindowDefinition", ClaimWindowDefinition);
    }
};

} // namespace quarnis
