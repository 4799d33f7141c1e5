#pragma once
// An exchange button for one reward instance: with the price in the wallet and a reward that can be
// fully claimed, the subclass exchanges; without it, an offer for the missing amount is shown.

#include "services/purchasing/views/BaseVCExchangeDisplay.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

class ABaseVCExchangeButton : public BaseVCExchangeDisplay {
public:
    engine::Ref<engine::Button> Button;

    virtual void HandleExchange(const std::shared_ptr<IRewardInstance>& rewardInstance,
                                const std::shared_ptr<ICurrencyAmount>& price) = 0;
    virtual bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
    virtual void HandleNotEnoughCurrency() { DisplayOfferForMissingPrice(); }

    void OnClick();
    // Interactable only while there is an unclaimed reward instance.
    void UpdateGraphic();

    template <class V>
    void Fields(V& v) {
        BaseVCExchangeDisplay::Fields(v);
        v("Button", Button);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ABaseVCExchangeButton::OnClick);
    }
};

} // namespace quarnis
