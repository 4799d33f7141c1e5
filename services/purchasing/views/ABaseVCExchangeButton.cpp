/*
 * Listens to its button only while the view is shown and decides on each click between exchanging
 * and handling a short wallet. The exchange itself is left to the subclass.
 */
#include "services/purchasing/views/ABaseVCExchangeButton.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseVCExchangeButton, "Quarnis.ABaseVCExchangeButton", "Quarnis", BaseVCExchangeDisplay)
    .Abstract();

void ABaseVCExchangeButton::Awake() {
    BaseVCExchangeDisplay::Awake();
    // A button already set in the fields is kept; the lookup on the own object is only a fallback.
    if (!Button) Button = GetComponent<engine::Button>();
}

void ABaseVCExchangeButton::OnShow() {
    if (engine::Button* button = Button.Get()) button->OnClick().AddListener(ClickListener());
    BaseVCExchangeDisplay::OnShow();
}

void ABaseVCExchangeButton::OnHide() {
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(ClickListener());
    BaseVCExchangeDisplay::OnHide();
}

void ABaseVCExchangeButton::OnClick() {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies == nullptr || currencies->GetGlobalWallet() == nullptr) return;
    // The wallet is checked before the reward, so a short wallet leads to HandleNotEnoughCurrency
    // even when the reward is already claimed.
    if (!currencies->HasEnoughCurrency(Price().get())) {
        HandleNotEnoughCurrency();
        return;
    }
    const std::shared_ptr<IRewardInstance> reward = RewardInstance();
    if (reward && !reward->IsClaimed() && CanBeFullyClaimed(reward)) {
        HandleExchange(reward, Price());
        // The exchange may have claimed the reward, and the button must then stop being
        // interactable.
        UpdateGraphic();
    }
}

void ABaseVCExchangeButton::UpdateGraphic() {
    if (engine::Button* button = Button.Get())
        button->SetInteractable(RewardInstance() && !RewardInstance()->IsClaimed());
}

} // namespace quarnis
