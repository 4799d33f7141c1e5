/*
 * Connects the platform store with the purchase listeners of the scene. It loads the catalog,
 * registers the products and, once the store reports back, lets one purchase run at a time. A
 * delivered purchase goes through CompletePurchase, which asks the listeners to grant it and then
 * either records the transaction as completed or keeps the product pending for
 * TryToApplyPendingPurchases. _currentPurchaseID and _restoringTransactions act as locks that keep
 * purchases and restores apart. Results arriving on another thread are moved to the main thread
 * before they touch this state.
 */
#include "services/purchasing/IAPManager.h"

#include "platform/sdk/store/ConfigurationBuilder.h"
#include "platform/sdk/store/ExtensionProvider.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreController.h"

#include "services/ads/mediation/MainThreadHandoff.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(IAPManager, "Quarnis.IAPManager", "Quarnis", engine::ScriptBehaviour);

namespace store = platform::sdk::store;

namespace {

// The fixed English text stands in only when no term is set; with a term, the translation is
// returned as it comes.
std::string TermOr(const LocalizedTermSelector& term, const char* fixed) {
    return term.Term.empty() ? std::string(fixed) : term.GetTranslation();
}

} // namespace

void IAPManager::Awake() {
    AServiceManager<IPurchasingManager>::Awake();
    if (InitializeOnCreate) InitializePurchasing();
}

void IAPManager::OnDestroy() {
    // The store was given a bare pointer to this object, so it must be removed before the object
    // goes away.
    store::Store::RemoveListener(this);
    AServiceManager<IPurchasingManager>::OnDestroy();
}

void IAPManager::InitializePurchasing() {
    // The flag is set in OnInitialized, not here, so after a failed initialisation the call can be
    // repeated.
    if (_initialized) return;
    _catalog = store::ProductCatalog::LoadDefaultCatalog();
    store::StandardPurchasingModule& module = store::StandardPurchasingModule::Instance();
    module.SetUseFakeStoreUIMode(store::FakeStoreUIMode::StandardUser);
    store::ConfigurationBuilder builder = store::ConfigurationBuilder::Instance(module);
    // The listener may be called after this component is destroyed, so it holds a Ref and tests it
    // instead of capturing this.
    const engine::Ref<IAPManager> self(this);
    builder.GooglePlay().SetServiceDisconnectAtInitializeListener([self] {
        if (IAPManager* alive = self.Get()) alive->OnStoreDisconnected();
    });
    for (const store::CatalogProduct& product : _catalog->allProducts)
        if (product.IsValid()) builder.AddProduct(product.id, product.type, product.storeIDs, product.payouts);
    store::Store::Initialize(this, builder);
}

void IAPManager::OnStoreDisconnected() {
    if (!MissingAccountInfoWindow) return;
    if (IWindowManager* windows = Service<IWindowManager>())
        windows->OpenWindowOnRoot(MissingAccountInfoWindow, ObjectValue::Of(MissingAccountText));
}

void IAPManager::OnInitialized(store::StoreController* controller, store::ExtensionProvider* extensions) {
    _storeController = controller;
    _extensionProvider = extensions;
    // Deferred purchases are ignored.
    if (extensions != nullptr) extensions->Apple().RegisterPurchaseDeferredListener([](StoreProduct*) {});
    // Set after both pointers and before the dispatch, so a handler of the state change can
    // already call GetProduct or start a purchase.
    _initialized = true;
    _onStateChange.Dispatch();
}

void IAPManager::OnInitializeFailed(store::InitializationFailureReason reason) {
    switch (reason) {
    case store::InitializationFailureReason::PurchasingUnavailable:
    case store::InitializationFailureReason::NoProductsAvailable:
    case store::InitializationFailureReason::AppNotKnown: return;
    }
    // Thrown inside the store's callback this would end the store's own work; it is reported instead.
    engine::Log::Error("[IAPManager] The store's initialisation failed for an unknown reason " +
                       std::to_string(static_cast<int>(reason)) + "; purchasing stays uninitialised");
}

StoreProduct* IAPManager::GetProduct(const std::string& productID) {
    if (!_initialized || _storeController == nullptr || productID.empty()) return nullptr;
    return _storeController->WithID(productID);
}

// Searches the whole catalog, including entries that were not registered because they are invalid,
// so true does not promise that GetProduct finds the product.
bool IAPManager::HasProductInCatalog(const std::string& productID) const {
    if (!_initialized || !_catalog) return false;
    return std::any_of(_catalog->allProducts.begin(), _catalog->allProducts.end(),
                       [&](const store::CatalogProduct& product) { return product.id == productID; });
}

bool IAPManager::InitiatePurchase(const std::string& productID) {
    if (!_initialized || !_currentPurchaseID.empty() || _restoringTransactions || _storeController == nullptr)
        return false;
    // With the check on, a product that no live listener knows is refused before the store is
    // asked, since nobody could grant it afterwards.
    if (CheckListenerBeforePurchase) {
        const bool known = std::any_of(PurchaseListeners.begin(), PurchaseListeners.end(), [&](const auto& listener) {
            return listener.Get() != nullptr && listener.Get()->IsListeningToId(productID);
        });
        if (!known) return false;
    }
    // Taken before the store call, because the store may report the result from inside
    // InitiatePurchase. The result handlers release the lock by comparing ids; set afterwards, it
    // would stay held and block further purchases.
    _currentPurchaseID = productID;
    _onInitiatingPurchase.Dispatch(productID);
    _storeController->InitiatePurchase(productID);
    for (const auto& listener : PurchaseListeners)
        if (APurchaseListener* alive = listener.Get(); alive != nullptr && alive->IsListeningToId(productID))
            alive->OnPurchaseInitiated(productID);
    _onStateChange.Dispatch();
    return true;
}

store::PurchaseProcessingResult IAPManager::ProcessPurchase(StoreProduct* product) {
    // On the main thread the result itself tells the store whether to finish the purchase.
    // Elsewhere the work is handed over, because the lists and listeners used by CompletePurchase
    // have no lock.
    if (engine::IsMainThread()) return CompletePurchase(product);
    // Answered pending here; granted on the main thread, and confirmed there when completed.
    OnMainThread(this, [product](IAPManager& manager) {
        if (manager.CompletePurchase(product) == store::PurchaseProcessingResult::Complete &&
            manager._storeController != nullptr)
            manager._storeController->ConfirmPendingPurchase(product);
    });
    return store::PurchaseProcessingResult::Pending;
}

store::PurchaseProcessingResult IAPManager::CompletePurchase(StoreProduct* product) {
    if (product == nullptr) return store::PurchaseProcessingResult::Pending;
    const std::string& transaction = product->TransactionID();
    // The same transaction can be delivered more than once. The answer is Complete, so the store
    // can finish it, but no listener is asked again. The key is the transaction and not the
    // product, so buying the same product again under a new transaction is granted normally.
    if (!transaction.empty() && _completedTransactions.count(transaction) != 0) {
        engine::Log::Warning("[IAPManager] The purchase of '" + product->ID() + "' with transaction '" + transaction +
                             "' was completed already; it is not granted again");
        return store::PurchaseProcessingResult::Complete;
    }
    bool completed = false;
    if (product->Receipt().empty() || transaction.empty()) {
        engine::Log::Error("[IAPManager] The purchase of '" + product->ID() +
                           "' came without a receipt or transaction id; it is not granted and stays pending");
    } else {
        // Every listening listener, also after one has completed it.
        const std::vector<engine::Ref<APurchaseListener>> listeners = PurchaseListeners;
        // Runs over a copy, so a listener may change PurchaseListeners during the call; each Ref
        // is tested because an earlier listener may have destroyed a later one.
        for (const auto& listener : listeners) {
            APurchaseListener* alive = listener.Get();
            if (alive == nullptr || !alive->IsListeningToId(product->ID())) continue;
            // One Complete is enough: if two listeners answer Pending and Complete, the purchase
            // is completed, and a repeated delivery asks neither of them.
            if (alive->ProcessPurchase(product) == store::PurchaseProcessingResult::Complete) completed = true;
        }
        if (!completed)
            engine::Log::Error("[IAPManager] No purchase listener granted the reward of '" + product->ID() +
                               "'; the purchase stays pending");
    }
    // Recorded before the events below, so a handler that processes the same transaction again
    // cannot cause a second grant.
    if (completed) _completedTransactions.insert(transaction);
    // Released before the events, so a handler may start the next purchase. A delivery for another
    // product, such as a restored one, leaves the running purchase locked.
    if (product->ID() == _currentPurchaseID) _currentPurchaseID.clear();
    // True says that the store did not report a failure, and it is sent for a purchase left
    // pending too; the grant itself is announced by _onPurchaseClaimed.
    _onPurchaseResult.Dispatch(product, true, PurchaseFailureReason::Unknown);
    _onStateChange.Dispatch();
    if (completed) {
        _onPurchaseClaimed.Dispatch(product);
        RemovePending(product);
        return store::PurchaseProcessingResult::Complete;
    }
    AddPending(product);
    return store::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(StoreProduct* product, PurchaseFailureReason reason) {
    if (!engine::IsMainThread()) {
        // Calls this method again on the main thread, where the check above lets it through.
        OnMainThread(this, [product, reason](IAPManager& manager) { manager.OnPurchaseFailed(product, reason); });
        return;
    }
    if (product == nullptr) return;
    const std::vector<engine::Ref<APurchaseListener>> listeners = PurchaseListeners;
    for (const auto& listener : listeners)
        if (APurchaseListener* alive = listener.Get(); alive != nullptr && alive->IsListeningToId(product->ID()))
            alive->OnPurchaseFailed(product, reason);
    if (product->ID() == _currentPurchaseID) _currentPurchaseID.clear();
    _onPurchaseResult.Dispatch(product, false, reason);
    _onStateChange.Dispatch();
}

void IAPManager::AddPending(StoreProduct* product) {
    // A product that is retried and refused again passes here each time, so it is added only when
    // absent.
    if (std::find(_pendingProducts.begin(), _pendingProducts.end(), product) == _pendingProducts.end())
        _pendingProducts.push_back(product);
}

void IAPManager::RemovePending(StoreProduct* product) {
    _pendingProducts.erase(std::remove(_pendingProducts.begin(), _pendingProducts.end(), product),
                           _pendingProducts.end());
}

int IAPManager::TryToApplyPendingPurchases() {
    if (_pendingProducts.empty()) return 0;
    // A copy, because CompletePurchase removes granted products from _pendingProducts while this
    // loop runs.
    const std::vector<StoreProduct*> pending = _pendingProducts;
    int count = 0;
    for (StoreProduct* product : pending) {
        if (product->Receipt().empty() || product->TransactionID().empty()) continue;
        if (CompletePurchase(product) != store::PurchaseProcessingResult::Complete) continue;
        // The store was told Pending earlier, so it needs this confirmation to finish the
        // purchase. With three pending products, one without a receipt, one refused by its
        // listeners and one granted, the count is 1 and two stay in the list.
        if (_storeController != nullptr) _storeController->ConfirmPendingPurchase(product);
        ++count;
    }
    return count;
}

void IAPManager::RestoreTransactions() {
    if (!_initialized || !_currentPurchaseID.empty() || _restoringTransactions) return;
    // Set before the store is called: a completion that arrives during the call would otherwise
    // clear the flag first and leave it set for good, blocking purchases and restores.
    _restoringTransactions = true;
    const engine::Ref<IAPManager> self(this);
    // The success value is ignored, since a failed restore must release the lock as well.
    const auto done = [self](bool) {
        if (IAPManager* alive = self.Get()) alive->_restoringTransactions = false;
    };
    bool completionAsked = false;
    if (_extensionProvider != nullptr) {
        switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::OSXPlayer:
            completionAsked = true;
            _extensionProvider->Apple().RestoreTransactions(done);
            break;
        case engine::RuntimePlatform::Android:
            completionAsked = true;
            _extensionProvider->GooglePlay().RestoreTransactions(done);
            break;
        // This restore takes no completion callback, so the flag is cleared at the end of the
        // method.
        case engine::RuntimePlatform::WindowsPlayer: _extensionProvider->Windows().RestoreTransactions(); break;
        default: break;
        }
    }
    // Where no completion will come, nothing else would ever clear the flag.
    if (!completionAsked) _restoringTransactions = false;
}

std::string IAPManager::UnavailableTitle() const { return TermOr(UnavailableTitleTerm, "Not available"); }
std::string IAPManager::UnavailableDescription() const {
    return TermOr(UnavailableDescriptionTerm, "Purchase not available, probably offline or forbidden");
}
std::string IAPManager::UnavailablePrice() const { return TermOr(UnavailablePriceTerm, "Not available"); }
std::string IAPManager::MissingProductTitle() const { return TermOr(MissingProductTitleTerm, "Missing"); }
std::string IAPManager::MissingProductDescription() const {
    return TermOr(MissingProductDescriptionTerm, "Something went wrong");
}
std::string IAPManager::MissingProductPrice() const { return TermOr(MissingProductPriceTerm, "N/A"); }

} // namespace quarnis
