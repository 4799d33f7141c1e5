/*
 * Refreshes a daily deal tile from its offer instance and opens the confirm window even when
 * currency is short. UpdateOffer redraws the tile through SetDisplay after the base update, so the
 * claimed state is read from the current instance.
 */
#include "meta/offers/QNOpenDailyDealExchangeButton.h"

#include "meta/shop/DailyDealsManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNOpenDailyDealExchangeButton, "Quarnis.QNOpenDailyDealExchangeButton", "Quarnis",
                     QNOpenVCOfferExchangeButton);

void QNOpenDailyDealExchangeButton::UpdateOffer() {
    // Set before the base update runs. The call goes straight to AVCOfferExchangeButton, as the
    // parent class's override would do the same two steps.
    CreateAndShowInstance = false;
    AVCOfferExchangeButton::UpdateOffer();
    SetDisplay();
}

void QNOpenDailyDealExchangeButton::SetDisplay() {
    const std::shared_ptr<VirtualCurrencyOfferInstance>& instance = OfferInstance();
    if (!instance) return;
    const std::shared_ptr<IRewardInstance> reward = instance->RewardInstance();
    // An instance without a reward counts as unclaimed, so the button stays clickable.
    const bool claimed = reward && reward->IsClaimed();
    if (AToggleableBehaviour* toggle = ClaimedToggle.Get()) toggle->SetState(claimed);
    if (engine::Button* button = Button.Get()) button->SetInteractable(!claimed);
    if (NotificationHolder) {
        const DailyDealsManager* deals = Service<DailyDealsManager>();
        // The count is 1 for an unclaimed deal while the manager's condition holds, and 0 if it is
        // claimed or there is no manager.
        NotificationHolder->SetOwnNotificationsCount(!claimed && deals != nullptr && deals->EvaluateCondition() ? 1
                                                                                                                : 0);
    }
}

void QNOpenDailyDealExchangeButton::HandleNotEnoughCurrency() {
    const std::shared_ptr<VirtualCurrencyOfferInstance>& instance = OfferInstance();
    if (!instance) return;
    const std::shared_ptr<IRewardInstance> reward = instance->RewardInstance();
    if (!reward || reward->IsClaimed() || !CanBeFullyClaimed(reward)) return;
    // HandleExchange returns true when the window opened, so the offer is not consumed if it could
    // not open.
    if (HandleExchange(OfferDefinition(), instance)) OnOfferConsumed();
}

} // namespace quarnis
