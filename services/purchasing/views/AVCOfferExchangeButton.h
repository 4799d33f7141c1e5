#pragma once
// An exchange button of an in-game-currency offer. With the price in the wallet and a reward that can
// be fully claimed, the subclass exchanges and the consumed event is raised; every click with enough
// currency drops the instance (and, with CreateAndShowInstance, shows a fresh one). Without enough
// currency an offer for the missing amount is shown.

#include "services/purchasing/views/IOfferConsumer.h"
#include "services/purchasing/views/VCOfferExchangeDisplay.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

class AVCOfferExchangeButton : public VCOfferExchangeDisplay, public IOfferConsumer {
public:
    engine::Ref<engine::Button> Button;
    // Used in place of Button once the price is free.
    engine::Ref<engine::Button> Free;

    OfferConsumedEvent& OnOfferConsumedEvent() override { return _onOfferConsumedEvent; }

    virtual void OnClick();
    // True when the reward was granted (and its price paid).
    virtual bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                                const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) = 0;
    virtual bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
    virtual void HandleHasEnoughCurrency();
    virtual void HandleNotEnoughCurrency() { DisplayOfferForMissingPrice(); }
    virtual void OnOfferConsumed();

    void UpdatePriceGraphic() override;
    void UpdateOffer() override;

    template <class V>
    void Fields(V& v) {
        VCOfferExchangeDisplay::Fields(v);
        v("Button", Button);
        v("Free", Free);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &AVCOfferExchangeButton::HandleClick);
    }
    void HandleClick() { OnClick(); }
    void Hook(engine::Button* button);
    void Unhook();

    OfferConsumedEvent _onOfferConsumedEvent;
    // The button whose click this one hears.
    engine::Ref<engine::Button> _hooked;
};

} // namespace quarnis
