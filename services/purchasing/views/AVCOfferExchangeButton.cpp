/*
 * Drives a button that trades wallet currency for an offer's reward. A click is checked against
 * the wallet, then passed to the enough or not-enough handler; the first rolls an instance if
 * needed and leaves the exchange to the subclass. The click listener follows show and hide, and
 * _hooked remembers which button carries it, because Button can change in between.
 */
#include "services/purchasing/views/AVCOfferExchangeButton.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AVCOfferExchangeButton, "Quarnis.AVCOfferExchangeButton", "Quarnis", VCOfferExchangeDisplay)
    .Abstract();

void AVCOfferExchangeButton::Hook(engine::Button* button) {
    // Dropping the old hook first keeps a single listener, even when the same button is hooked
    // twice.
    Unhook();
    if (button == nullptr) return;
    button->OnClick().AddListener(ClickListener());
    _hooked = button;
}

void AVCOfferExchangeButton::Unhook() {
    if (engine::Button* hooked = _hooked.Get()) hooked->OnClick().RemoveListener(ClickListener());
    _hooked = nullptr;
}

void AVCOfferExchangeButton::Awake() {
    VCOfferExchangeDisplay::Awake();
    if (!Button) Button = GetComponent<engine::Button>();
}

void AVCOfferExchangeButton::OnShow() {
    // Hooked before the base shows the offer, so a swap to Free during that call finds _hooked set
    // and moves the listener.
    Hook(Button.Get());
    VCOfferExchangeDisplay::OnShow();
}

void AVCOfferExchangeButton::OnHide() {
    Unhook();
    VCOfferExchangeDisplay::OnHide();
}

void AVCOfferExchangeButton::OnDestroy() {
    Unhook();
    _onOfferConsumedEvent.Clear();
    VCOfferExchangeDisplay::OnDestroy();
}

void AVCOfferExchangeButton::UpdatePriceGraphic() {
    // After the swap Free equals Button, so later passes skip this block. While hidden _hooked is
    // empty, and OnShow hooks the new button instead.
    if (Free && Price() && Price()->IsFree() && Free.Get() != Button.Get()) {
        Button = Free;
        // The click moves with the button that is driven from now on.
        if (_hooked) Hook(Button.Get());
    }
    VCOfferExchangeDisplay::UpdatePriceGraphic();
}

void AVCOfferExchangeButton::UpdateOffer() {
    VCOfferExchangeDisplay::UpdateOffer();
    if (engine::Button* button = Button.Get()) button->SetInteractable(OfferDefinition() || OfferInstance());
}

void AVCOfferExchangeButton::OnClick() {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies == nullptr || currencies->GetGlobalWallet() == nullptr) return;
    if (currencies->HasEnoughCurrency(Price().get())) {
        HandleHasEnoughCurrency();
    } else {
        HandleNotEnoughCurrency();
    }
}

void AVCOfferExchangeButton::HandleHasEnoughCurrency() {
    if (!OfferInstance() && OfferDefinition()) CreateOfferInstance();
    // The local copy keeps the instance alive while listeners of the consumed event run.
    const std::shared_ptr<VirtualCurrencyOfferInstance> instance = OfferInstance();
    if (!instance) return;
    if (CanBeFullyClaimed(instance->RewardInstance()) && HandleExchange(OfferDefinition(), instance)) OnOfferConsumed();
    if (OfferDefinition()) {
        // Without a definition the instance stays, as no other could be rolled.
        SetOfferInstance(nullptr);
        if (CreateAndShowInstance) UpdateOffer();
    }
}

void AVCOfferExchangeButton::OnOfferConsumed() {
    if (!_onOfferConsumedEvent.Empty()) _onOfferConsumedEvent.Invoke(this, OfferConsumedArgs{ExchangeOfferID()});
}

} // namespace quarnis
