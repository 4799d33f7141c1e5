#pragma once
// The purchasing service over the store: it loads the product catalogue, starts purchases one at a
// time, hears the store's callbacks and hands every completed purchase to the purchase listeners, in
// list order. A purchase no listener granted is kept pending (and still reported as a success).
//
// Within a launch each transaction is granted once: a completion of a transaction already completed is
// answered complete and changes nothing. A completion without receipt or transaction id grants nothing
// and stays pending. A completion delivered off the main thread is handed to it and confirmed there.

#include "services/purchasing/APurchaseListener.h"
#include "services/purchasing/IPurchasingManager.h"

#include "platform/sdk/store/IStoreListener.h"
#include "platform/sdk/store/ProductCatalog.h"
#include "platform/sdk/store/StoreTypes.h"

#include "view/windows/WindowDefinition.h"

#include "persistence/localisation/LocalizedTermSelector.h"

#include "core/services/AServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform::sdk::store {
class ExtensionProvider;
class StoreController;
} // namespace platform::sdk::store

namespace quarnis {

class IAPManager : public AServiceManager<IPurchasingManager>,
                   public IPurchasingManager,
                   public platform::sdk::store::IStoreListener {
public:
    static constexpr const char* kDefaultMissingAccountText =
        "Unable to connect to the Google Play Billing service. User may not have a Google account on their device.";

    std::vector<engine::Ref<APurchaseListener>> PurchaseListeners;
    bool InitializeOnCreate = true;
    bool CheckListenerBeforePurchase = true;
    std::shared_ptr<WindowDefinition> MissingAccountInfoWindow;
    std::string MissingAccountText = kDefaultMissingAccountText;
    LocalizedTermSelector UnavailableTitleTerm, UnavailableDescriptionTerm, UnavailablePriceTerm,
        MissingProductTitleTerm, MissingProductDescriptionTerm, MissingProductPriceTerm;

    // ---- IPurchasingManager ----
    bool Initialized() const override { return _initialized; }
    base::signals::Signal<>& OnStateChange() override { return _onStateChange; }
    const std::string& CurrentPurchaseID() const override { return _currentPurchaseID; }
    ResultSignal& OnPurchaseResult() override { return _onPurchaseResult; }
    void InitializePurchasing() override;
    StoreProduct* GetProduct(const std::string& productID) override;
    bool InitiatePurchase(const std::string& productID) override;
    bool RestoringTransactions() const override { return _restoringTransactions; }
    void RestoreTransactions() override;
    int TryToApplyPendingPurchases() override;
    std::string UnavailableTitle() const override;
    std::string UnavailableDescription() const override;
    std::string UnavailablePrice() const override;
    std::string MissingProductTitle() const override;
    std::string MissingProductDescription() const override;
    std::string MissingProductPrice() const override;

    // ---- the store's callbacks ----
    void OnInitializeFailed(platform::sdk::store::InitializationFailureReason reason) override;
    platform::sdk::store::PurchaseProcessingResult ProcessPurchase(StoreProduct* product) override;
    void OnPurchaseFailed(StoreProduct* product, PurchaseFailureReason reason) override;
    void OnInitialized(platform::sdk::store::StoreController* controller,
                       platform::sdk::store::ExtensionProvider* extensions) override;

    bool PurchaseInProgress() const { return !_currentPurchaseID.empty(); }
    base::signals::Signal<std::string>& OnInitiatingPurchase() { return _onInitiatingPurchase; }
    base::signals::Signal<StoreProduct*>& OnPurchaseClaimed() { return _onPurchaseClaimed; }
    bool HasProductInCatalog(const std::string& productID) const;
    // The products whose reward is still pending, each once.
    const std::vector<StoreProduct*>& PendingProducts() const { return _pendingProducts; }

    template <class V>
    void Fields(V& v) {
        AServiceManager<IPurchasingManager>::Fields(v);
        v("PurchaseListeners", PurchaseListeners);
        v("InitializeOnCreate", InitializeOnCreate);
        v("CheckListenerBeforePurchase", CheckListenerBeforePurchase);
        v("MissingAccountInfoWindow", MissingAccountInfoWindow);
        v("MissingAccountText", MissingAccountText);
        v("UnavailableTitleTerm", UnavailableTitleTerm);
        v("UnavailableDescriptionTerm", UnavailableDescriptionTerm);
        v("UnavailablePriceTerm", UnavailablePriceTerm);
        v("MissingProductTitleTerm", MissingProductTitleTerm);
        v("MissingProductDescriptionTerm", MissingProductDescriptionTerm);
        v("MissingProductPriceTerm", MissingProductPriceTerm);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The completion of the Part: every listening listener, the signals, the pending list.
    platform::sdk::store::PurchaseProcessingResult CompletePurchase(StoreProduct* product);
    void OnStoreDisconnected();
    void AddPending(StoreProduct* product);
    void RemovePending(StoreProduct* product);

    bool _initialized = false;
    std::string _currentPurchaseID;
    bool _restoringTransactions = false;
    base::signals::Signal<> _onStateChange;
    base::signals::Signal<std::string> _onInitiatingPurchase;
    ResultSignal _onPurchaseResult;
    base::signals::Signal<StoreProduct*> _onPurchaseClaimed;
    platform::sdk::store::StoreController* _storeController = nullptr;
    platform::sdk::store::ExtensionProvider* _extensionProvider = nullptr;
    std::shared_ptr<platform::sdk::store::ProductCatalog> _catalog;
    std::vector<StoreProduct*> _pendingProducts;
    // The transactions completed in this launch.
    std::set<std::string> _completedTransactions;
};

} // namespace quarnis
