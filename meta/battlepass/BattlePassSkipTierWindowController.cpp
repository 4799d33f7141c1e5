/*
 * Sells a single tier skip. Opening the window puts the current price on the button and subscribes
 * to its success signal; a successful purchase unsubscribes, skips the tier and closes the window.
 * At the last tier nothing is subscribed, so no purchase there can reach SkipTier.
 */
#include "meta/battlepass/BattlePassSkipTierWindowController.h"

#include "meta/battlepass/BattlePassManager.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "economy/records/CurrencyAmountInt.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassSkipTierWindowController, "Quarnis.BattlePassSkipTierWindowController", "Quarnis",
                     WindowControllerExtended);

void BattlePassSkipTierWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    PurchaseWithIngameCurrencyButton* button = purchaseButton.Get();
    BattlePassManager* service = Service<BattlePassManager>();
    if (button == nullptr || service == nullptr) return;
    // The button gets its own amount object, built from the currency and value of the current skip
    // price.
    button->SetPurchaseCost(std::make_shared<CurrencyAmountInt>(service->SkipTierPrice().CurrencyDefinition(),
                                                                service->SkipTierPrice().Value()));
    // A pooled window may have listened at its last opening.
    StopListening();
    const bool atLast = service->CurrentTier() >= service->MaxTier();
    // Set both ways, because a reused window may still have the button disabled from an earlier
    // opening.
    if (engine::Button* click = button->PurchaseButton()) click->SetInteractable(!atLast);
    if (atLast) return;
    button->SignalOnPurchaseSuccess().AddListener(
        base::signals::Signal<>::Callback::Bind(this, &BattlePassSkipTierWindowController::OnPurchaseSuccess));
}

void BattlePassSkipTierWindowController::StopListening() {
    if (PurchaseWithIngameCurrencyButton* button = purchaseButton.Get())
        button->SignalOnPurchaseSuccess().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &BattlePassSkipTierWindowController::OnPurchaseSuccess));
}

void BattlePassSkipTierWindowController::OnPurchaseSuccess() {
    // Unsubscribing before the skip means one opening grants at most one tier, even if the signal
    // fires again before the window has closed.
    StopListening();
    if (BattlePassManager* service = Service<BattlePassManager>()) service->SkipTier();
    CloseWindow();
}

void BattlePassSkipTierWindowController::OnDestroy() {
    // The button could otherwise keep a callback to a destroyed window.
    StopListening();
    WindowControllerExtended::OnDestroy();
}

} // namespace quarnis
