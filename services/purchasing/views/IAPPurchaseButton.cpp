/*
 * Connects a button to the purchasing service: a click starts the purchase, and state changes
 * decide whether the button accepts clicks. The listener is attached on show and removed on hide.
 */
#include "services/purchasing/views/IAPPurchaseButton.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(IAPPurchaseButton, "Quarnis.IAPPurchaseButton", "Quarnis", IAPPurchaseDisplay);

void IAPPurchaseButton::Awake() {
    IAPPurchaseDisplay::Awake();
    if (!Button) Button = GetComponent<engine::Button>();
}

void IAPPurchaseButton::OnShow() {
    IAPPurchaseDisplay::OnShow();
    if (engine::Button* button = Button.Get()) button->OnClick().AddListener(ClickListener());
}

void IAPPurchaseButton::OnHide() {
    IAPPurchaseDisplay::OnHide();
    // ClickListener builds a new delegate each time; removal relies on it matching the one added,
    // with the same object and method.
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(ClickListener());
}

void IAPPurchaseButton::OnClick() {
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>()) purchasing->InitiatePurchase(ProductID().ID);
}

void IAPPurchaseButton::OnStateChange() {
    IAPPurchaseDisplay::OnStateChange();
    engine::Button* button = Button.Get();
    if (button == nullptr) return;
    const IPurchasingManager* purchasing = Service<IPurchasingManager>();
    if (purchasing == nullptr || !purchasing->Initialized()) {
        button->SetInteractable(false);
    } else if (UninteractiveWhenPurchasing) {
        // The id of any running purchase counts, not just this product's, so one purchase disables
        // each such button once its state is refreshed.
        button->SetInteractable(purchasing->CurrentPurchaseID().empty() && !purchasing->RestoringTransactions());
    } else {
        // Made interactable again once initialised: a button left off would never take a click.
        button->SetInteractable(true);
    }
}

} // namespace quarnis
