/*
 * Holds the price of an exchange and forwards it and the reward to whichever displays are set; a
 * display that is not set is skipped. The stored price also drives the offer shown when the wallet
 * falls short.
 */
#include "services/purchasing/views/ABaseVCExchangeDisplay.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/offers/IOfferManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseVCExchangeDisplay, "Quarnis.ABaseVCExchangeDisplay", "Quarnis", ParentViewBehaviour)
    .Abstract();

void ABaseVCExchangeDisplay::SetPrice(std::shared_ptr<ICurrencyAmount> currencyAmount, bool updateGraphic) {
    if (!currencyAmount) return;
    // The toggle has to read the amount before the move below, which leaves currencyAmount empty.
    if (AToggleableBehaviour* toggle = FreeToggle.Get()) toggle->SetState(currencyAmount->IsFree());
    _price = std::move(currencyAmount);
    if (updateGraphic) UpdatePriceGraphic();
}

void ABaseVCExchangeDisplay::UpdatePriceGraphic() {
    if (CurrencyDisplay* display = PriceCurrencyDisplay.Get(); display != nullptr && _price) display->SetAmount(_price);
}

void ABaseVCExchangeDisplay::ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    // The display receives a raw pointer, so this call passes on no ownership and the caller's
    // shared pointer keeps the instance alive.
    if (ARewardInstanceDisplayController* display = RewardInstanceDisplay.Get(); display != nullptr && rewardInstance)
        display->SetRewardInstance(rewardInstance.get());
}

void ABaseVCExchangeDisplay::ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    if (ARewardDefinitionDisplayController* display = RewardDefinitionDisplay.Get();
        display != nullptr && rewardDefinition)
        display->SetRewardDefinition(rewardDefinition.get());
}

void ABaseVCExchangeDisplay::HideRewardInstanceGraphic() {
    if (ARewardInstanceDisplayController* display = RewardInstanceDisplay.Get()) display->Hide();
}

void ABaseVCExchangeDisplay::HideRewardDefinitionGraphic() {
    if (ARewardDefinitionDisplayController* display = RewardDefinitionDisplay.Get()) display->Hide();
}

// Cleans both reward displays, whichever was in use; the price and its display stay as they are.
void ABaseVCExchangeDisplay::ClearDisplays() {
    if (ARewardInstanceDisplayController* display = RewardInstanceDisplay.Get()) display->CleanDisplay();
    if (ARewardDefinitionDisplayController* display = RewardDefinitionDisplay.Get()) display->CleanDisplay();
}

void ABaseVCExchangeDisplay::DisplayOfferForMissingPrice() const {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    IOfferManager* offers = Service<IOfferManager>();
    if (currencies == nullptr || offers == nullptr || !_price) return;
    ACurrencyPocket* pocket = currencies->GetCurrencyPocket(_price->CurrencyDefinition());
    // Without a pocket for the currency the whole price counts as missing. With one, a price of
    // 100 against 30 held leaves 70 to offer.
    std::shared_ptr<ICurrencyAmount> missing =
        pocket != nullptr ? _price->Subtract(pocket->CurrencyAmount().get()) : _price;
    if (!missing) return;
    // The list is a local passed by address, so the pointer given to DisplayOffer is valid only
    // until that call returns.
    const IOfferManager::CurrencyAmountList needed{std::move(missing)};
    offers->DisplayOffer(&needed);
}

} // namespace quarnis
