#pragma once
// A view of one store product of the purchasing service, by its product id: its title, description and
// price while the service knows it, the unavailable texts before the service is initialised, the
// missing-product texts when the store does not sell it. It follows the service only while shown.

#include "services/purchasing/IPurchasingManager.h"
#include "services/purchasing/ProductID.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/CallbackList.h"

#include <string>

namespace quarnis {

class AIAPPurchaseDisplay : public ParentViewBehaviour {
public:
    using ResultEvent = base::runtime::CallbackList<void(StoreProduct*, bool, PurchaseFailureReason)>;

    // Results of this display's product only.
    ResultEvent OnPurchaseResult;

    const quarnis::ProductID& ProductID() const { return _productID; }
    // Refreshes at once when the display's object is active.
    void SetProductID(quarnis::ProductID productID);

    virtual void OnProductIDChanged() {}
    virtual bool TitleEnabled() const = 0;
    virtual bool DescriptionEnabled() const = 0;
    virtual bool PriceEnabled() const = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Description() const = 0;
    virtual void SetDescription(const std::string& description) = 0;
    virtual std::string Price() const = 0;
    virtual void SetPrice(const std::string& price) = 0;
    virtual void OnStateChange();
    virtual void HandlePurchasingUnavailable();
    virtual void HandleProductNotFound();
    virtual void ShowProduct(StoreProduct* product);
    virtual void HandlePurchaseResult(StoreProduct* product, bool success, PurchaseFailureReason reason) {
        (void)product, (void)success, (void)reason;
    }

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("_productID", _productID);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void HandleStateChange() { OnStateChange(); }
    void CheckResult(StoreProduct* product, bool success, PurchaseFailureReason reason);
    // Each enabled part gets its text.
    void ShowTexts(const std::string& title, const std::string& description, const std::string& price);

    quarnis::ProductID _productID;
};

} // namespace quarnis
