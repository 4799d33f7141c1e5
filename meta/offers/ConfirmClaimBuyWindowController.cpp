/*
 * Keeps its own copy of the currency change passed in on opening and hands it back as the window's
 * result on closing, by button or back key.
 */
#include "meta/offers/ConfirmClaimBuyWindowController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ConfirmClaimBuyWindowController, "Quarnis.ConfirmClaimBuyWindowController", "Quarnis",
                     WindowControllerExtended);

void ConfirmClaimBuyWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    CurrenciesInOverlay.clear();
    WindowControllerExtended::PrepareToOpenWindow(context);
    const auto* entry = context.As<CurrencyPocketChangeEntry<int>>();
    if (entry == nullptr) {
        // Overwrites the change of an earlier opening, which OnCloseWindow would otherwise return
        // as this one's result.
        _currencyPocketChangeEntry = CurrencyPocketChangeEntry<int>::GetInvalid();
        return;
    }
    _currencyPocketChangeEntry = *entry;
    quarnis::CurrencyDisplay* display = CurrencyDisplay.Get();
    // The amount shown needs the pocket's definition; without a typed pocket the display is left
    // as it was.
    if (display != nullptr && entry->TypedPocket())
        display->SetAmount(entry->TypedPocket()->Definition(), entry->CurrencyChange().ChangeDelta);
}

void ConfirmClaimBuyWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    if (engine::Button* close = CloseButton.Get()) close->OnClick().AddListener(CloseListener());
}

// Removes the listener added in OnShow, so reopening the window does not make one click close it
// twice.
void ConfirmClaimBuyWindowController::OnHide() {
    if (engine::Button* close = CloseButton.Get()) close->OnClick().RemoveListener(CloseListener());
    WindowControllerExtended::OnHide();
}

void ConfirmClaimBuyWindowController::OnCloseWindow() {
    // A window that cannot be closed would hold the player; without a valid change it closes empty.
    if (!_currencyPocketChangeEntry.IsValid()) {
        CloseWindow();
        return;
    }
    CloseWindow(ObjectValue::Of(_currencyPocketChangeEntry));
}

// A failed purchase leaves the window open for another try.
void ConfirmClaimBuyWindowController::OnClaimCloseWindow(StoreProduct*, bool success, PurchaseFailureReason) {
    if (success) CloseWindow(ObjectValue::Of(true));
}

} // namespace quarnis
