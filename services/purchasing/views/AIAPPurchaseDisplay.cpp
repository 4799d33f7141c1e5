/*
 * Keeps the texts of one store product in step with the purchasing service. Showing the view
 * subscribes to the service's two signals and refreshes at once; hiding it unsubscribes. Each
 * refresh goes through OnStateChange, which picks the product's own texts or one of two fallback
 * sets, and ShowTexts writes them through the subclass's setters.
 */
#include "services/purchasing/views/AIAPPurchaseDisplay.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AIAPPurchaseDisplay, "Quarnis.AIAPPurchaseDisplay", "Quarnis", ParentViewBehaviour).Abstract();

namespace {
// Adding and removing both build their callback here from the same object and handler, so that the
// removal names the listener that was added.
base::signals::Signal<>::Callback StateListener(AIAPPurchaseDisplay* self, void (AIAPPurchaseDisplay::*handler)()) {
    return base::signals::Signal<>::Callback::Bind(self, handler);
}
} // namespace

void AIAPPurchaseDisplay::SetProductID(quarnis::ProductID productID) {
    _productID = std::move(productID);
    // The hook runs before the refresh, so a subclass can adjust to the new id before its texts
    // are set.
    OnProductIDChanged();
    // An inactive display skips the refresh; OnShow makes up for it with the id stored here.
    if (GetSceneObject()->ActiveInHierarchy()) OnStateChange();
}

void AIAPPurchaseDisplay::OnShow() {
    ParentViewBehaviour::OnShow();
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>()) {
        purchasing->OnStateChange().AddListener(StateListener(this, &AIAPPurchaseDisplay::HandleStateChange));
        purchasing->OnPurchaseResult().AddListener(
            IPurchasingManager::ResultSignal::Callback::Bind(this, &AIAPPurchaseDisplay::CheckResult));
    }
    // Signals raised while the view was hidden were not heard, so the current state is read once
    // here.
    OnStateChange();
}

void AIAPPurchaseDisplay::OnHide() {
    ParentViewBehaviour::OnHide();
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>()) {
        purchasing->OnStateChange().RemoveListener(StateListener(this, &AIAPPurchaseDisplay::HandleStateChange));
        purchasing->OnPurchaseResult().RemoveListener(
            IPurchasingManager::ResultSignal::Callback::Bind(this, &AIAPPurchaseDisplay::CheckResult));
    }
}

// Initialisation is tested before the product lookup, so a missing product is reported only by an
// initialised service; until then the unavailable texts show.
void AIAPPurchaseDisplay::OnStateChange() {
    IPurchasingManager* purchasing = Service<IPurchasingManager>();
    if (purchasing == nullptr || !purchasing->Initialized()) {
        HandlePurchasingUnavailable();
    } else if (StoreProduct* product = purchasing->GetProduct(_productID.ID)) {
        ShowProduct(product);
    } else {
        HandleProductNotFound();
    }
}

void AIAPPurchaseDisplay::ShowTexts(const std::string& title, const std::string& description,
                                    const std::string& price) {
    // A part the subclass has disabled is never written, so its setter need not cope with a call
    // from here.
    if (TitleEnabled()) SetTitle(title);
    if (DescriptionEnabled()) SetDescription(description);
    if (PriceEnabled()) SetPrice(price);
}

void AIAPPurchaseDisplay::ShowProduct(StoreProduct* product) {
    const auto& metadata = product->Metadata();
    ShowTexts(metadata.localizedTitle, metadata.localizedDescription, metadata.localizedPriceString);
}

void AIAPPurchaseDisplay::HandlePurchasingUnavailable() {
    // With no service registered there is no source for the fallback texts, and the display keeps
    // what it last showed.
    if (const IPurchasingManager* purchasing = Service<IPurchasingManager>())
        ShowTexts(purchasing->UnavailableTitle(), purchasing->UnavailableDescription(), purchasing->UnavailablePrice());
}

void AIAPPurchaseDisplay::HandleProductNotFound() {
    if (const IPurchasingManager* purchasing = Service<IPurchasingManager>())
        ShowTexts(purchasing->MissingProductTitle(), purchasing->MissingProductDescription(),
                  purchasing->MissingProductPrice());
}

void AIAPPurchaseDisplay::CheckResult(StoreProduct* product, bool success, PurchaseFailureReason reason) {
    // The signal carries the results of every product, so those of other ids, and results without
    // a product, are dropped here.
    if (product == nullptr || product->ID() != _productID.ID) return;
    // The subclass's own handling comes first, so outside listeners of the event find the display
    // already updated by it.
    HandlePurchaseResult(product, success, reason);
    OnPurchaseResult.Invoke(product, success, reason);
}

} // namespace quarnis
