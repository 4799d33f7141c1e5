#pragma once
// The game's confirm-exchange buttons: a click with enough currency claims the reward silently first;
// only a granted claim spends the price, shows the reward in the claim window (closing the confirm
// window with it) and reports the purchase. Short of an int price the shop opens on its currency.

#include "services/purchasing/views/VCOfferExchangeButton.h"
#include "services/records/EventPurchaseCompleted.h"

#include "view/states/ToggleText.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDetail.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace quarnis {

class ChestVisualDefinition;

class AQNConfirmOfferExchangeButton : public VCOfferExchangeButton {
public:
    engine::Ref<BaseWindowController> ParentWindowController;
    engine::Ref<ToggleText> ButtonColor;

    bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) override;
    // The global reward claimer's answer; false without one.
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void HandleNotEnoughCurrency() override;

    virtual quarnis::PurchaseType PurchaseType() const { return quarnis::PurchaseType::Coins; }
    virtual bool ShouldClaimAgain() const = 0;
    // Opens the claim window (only with OpenClaimWindow and a claim window) on the reward.
    virtual void DisplayReward(const std::shared_ptr<IRewardInstance>& reward);
    virtual void LogHandleEvent(const std::shared_ptr<IRewardInstance>& simplifiedOfferInstance);
    virtual void ClaimWindowCallback(const WindowDetail::ReturnDataPtr& returnData) { (void)returnData; }
    // Triggers EventPurchaseCompleted with the reward, or else a roll of the definition.
    void LogEventInternal(const std::string& offerID, const std::shared_ptr<CurrencyAmountInt>& price,
                          const std::shared_ptr<IRewardDefinition>& rewardDefinition,
                          const std::shared_ptr<IRewardInstance>& rewardInstance);

    template <class V>
    void Fields(V& v) {
        VCOfferExchangeButton::Fields(v);
        v("ParentWindowController", ParentWindowController);
        v("ButtonColor", ButtonColor);
    }

protected:
    void OnShow() override;
    // The price a click spends: the shown one, else the instance's.
    std::shared_ptr<ICurrencyAmount> PriceToSpend(const std::shared_ptr<VirtualCurrencyOfferInstance>& instance) const;
    void OpenClaimWindowOn(const ObjectValue& context);
    // The look of the chest of the first chest leaf in the reward tree; none without one.
    static std::shared_ptr<ChestVisualDefinition> FirstChestVisual(const std::shared_ptr<IRewardInstance>& reward);
    static void MarkOffersDirty();

private:
    void ClaimWindowClosed(const WindowDetail::ReturnDataPtr& returnData) { ClaimWindowCallback(returnData); }
};

} // namespace quarnis
