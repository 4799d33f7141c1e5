#pragma once
// A view of an exchange for in-game currency: its price (with the free toggle on for a free price) and
// its reward, as an instance or a definition. Exchange buttons build on it.

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"
#include "economy/ui/ARewardInstanceDisplayController.h"
#include "economy/ui/CurrencyDisplay.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class ABaseVCExchangeDisplay : public ParentViewBehaviour {
public:
    engine::Ref<CurrencyDisplay> PriceCurrencyDisplay;
    engine::Ref<AToggleableBehaviour> FreeToggle;
    engine::Ref<ARewardInstanceDisplayController> RewardInstanceDisplay;
    engine::Ref<ARewardDefinitionDisplayController> RewardDefinitionDisplay;

    const std::shared_ptr<ICurrencyAmount>& Price() const { return _price; }
    void SetPrice(std::shared_ptr<ICurrencyAmount> currencyAmount) { SetPrice(std::move(currencyAmount), true); }
    // An absent amount is ignored.
    void SetPrice(std::shared_ptr<ICurrencyAmount> currencyAmount, bool updateGraphic);
    void ClearDisplays();

    virtual void UpdatePriceGraphic();
    virtual void ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance);
    virtual void ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition);
    virtual void HideRewardInstanceGraphic();
    virtual void HideRewardDefinitionGraphic();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("PriceCurrencyDisplay", PriceCurrencyDisplay);
        v("FreeToggle", FreeToggle);
        v("RewardInstanceDisplay", RewardInstanceDisplay);
        v("RewardDefinitionDisplay", RewardDefinitionDisplay);
    }

protected:
    // The wallet lacks the price: the offer service is asked to show an offer for exactly the missing
    // amount (price minus what the wallet holds). Nothing is spent.
    void DisplayOfferForMissingPrice() const;

private:
    std::shared_ptr<ICurrencyAmount> _price;
};

} // namespace quarnis
