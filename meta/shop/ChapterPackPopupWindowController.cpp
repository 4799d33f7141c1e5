/*
 * Shows the pack from the window's context and listens for purchase results until that pack is
 * bought or the window goes away. PrepareToOpenWindow subscribes, and each way out passes through
 * StopListening.
 */
#include "meta/shop/ChapterPackPopupWindowController.h"

#include "meta/shop/ChapterPackWindowContext.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackPopupWindowController, "Quarnis.ChapterPackPopupWindowController", "Quarnis",
                     WindowControllerExtended);

void ChapterPackPopupWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Drops a subscription left from an earlier opening, so one purchase is not handled twice.
    StopListening();
    const auto* packContext = context.As<ChapterPackWindowContext>();
    if (packContext == nullptr || !packContext->OfferDefinition) {
        // Forgets the former pack too, so CurrentOffer does not report it for a window without
        // one.
        _currentOffer.reset();
        CloseWindow();
        return;
    }
    _currentOffer = packContext->OfferDefinition;
    if (ChapterPackItemDisplay* shown = display.Get()) shown->SetOffer(_currentOffer);
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>())
        purchasing->OnPurchaseResult().AddListener(ResultListener());
}

void ChapterPackPopupWindowController::OnPurchaseResult(StoreProduct* product, bool success, PurchaseFailureReason) {
    // The signal reports purchases of other products as well. Those, and failed attempts, leave
    // the window open.
    if (!success || product == nullptr || !_currentOffer || product->ID() != _currentOffer->OfferID()) return;
    StopListening();
    CloseWindow();
}

void ChapterPackPopupWindowController::OnWindowClosing() {
    StopListening();
    WindowControllerExtended::OnWindowClosing();
}

// Covers destruction without a regular close, which would leave the signal bound to a dead object.
void ChapterPackPopupWindowController::OnDestroy() {
    StopListening();
    WindowControllerExtended::OnDestroy();
}

void ChapterPackPopupWindowController::StopListening() {
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>())
        purchasing->OnPurchaseResult().RemoveListener(ResultListener());
}

} // namespace quarnis
