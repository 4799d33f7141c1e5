/*
 * Ties a store product to its offer and shows the offer's reward. Each state change looks up the
 * definition if it is still unknown, rolls an instance if one is to be shown and none is held,
 * then redraws. A successful purchase raises the event, drops the instance and runs the same path
 * again.
 */
#include "services/purchasing/views/IAPOfferPurchaseButton.h"

#include "economy/offers/IOfferInstance.h"
#include "economy/offers/IOfferManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(IAPOfferPurchaseButton, "Quarnis.IAPOfferPurchaseButton", "Quarnis", IAPPurchaseButton);

void IAPOfferPurchaseButton::OnStateChange() {
    IAPPurchaseButton::OnStateChange();
    LoadOfferDefinition();
    if (ShowInstance) CreateRewardInstance();
    UpdateGraphic();
}

void IAPOfferPurchaseButton::LoadOfferDefinition() {
    // Found once, the definition is kept until the product id changes; a failed lookup is tried
    // again at the next state change.
    if (_offerDefinition) return;
    if (IOfferManager* offers = Service<IOfferManager>())
        _offerDefinition = offers->GetRealCurrencyOffer(ProductID().ID);
}

void IAPOfferPurchaseButton::CreateRewardInstance() {
    // The instance shown lives until the offer is consumed.
    if (!_offerDefinition || _currentRewardInstance) return;
    const std::shared_ptr<IOfferInstance> instance = _offerDefinition->CreateOfferInstance(false);
    _currentRewardInstance = instance ? instance->RewardInstance() : nullptr;
}

void IAPOfferPurchaseButton::UpdateGraphic() {
    if (ShowInstance) {
        if (ARewardInstanceDisplayController* display = RewardInstanceDisplay.Get()) {
            display->CleanDisplay();
            // A null instance is passed on too, after the old content was cleaned away.
            display->SetRewardInstance(_currentRewardInstance.get());
        }
    } else if (_offerDefinition) {
        if (ARewardDefinitionDisplayController* display = RewardDefinitionDisplay.Get()) {
            display->CleanDisplay();
            display->SetRewardDefinition(_offerDefinition->RewardDefinition().get());
        }
    }
}

void IAPOfferPurchaseButton::HandlePurchaseResult(StoreProduct*, bool success, PurchaseFailureReason) {
    // A failed purchase keeps the rolled reward, so the player still sees the same one.
    if (success) OnOfferConsumed();
}

void IAPOfferPurchaseButton::OnOfferConsumed() {
    // Raised before the instance is dropped, so listeners can still read CurrentRewardInstance for
    // what was bought.
    if (!_onOfferConsumedEvent.Empty()) _onOfferConsumedEvent.Invoke(this, OfferConsumedArgs{ProductID().ID});
    _currentRewardInstance = nullptr;
    // With the instance gone, this rolls and shows the next one when ShowInstance is set.
    OnStateChange();
}

} // namespace quarnis
