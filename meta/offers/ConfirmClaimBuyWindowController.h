#pragma once
// The buy-confirm window of a change of an int currency: it shows the amount changed and closes with
// the change as its result. Without a valid change it closes with no result.

#include "services/purchasing/IPurchasingManager.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/ui/CurrencyDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class ConfirmClaimBuyWindowController : public WindowControllerExtended {
public:
    engine::Ref<quarnis::CurrencyDisplay> CurrencyDisplay;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::RichTextLabel> ItemName;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void HandleBackKeyPress() override { OnCloseWindow(); }
    void OnCloseWindow();
    // A purchase result: a success closes the window with true.
    void OnClaimCloseWindow(StoreProduct* product, bool success, PurchaseFailureReason reason);
    const CurrencyPocketChangeEntry<int>& ChangeEntry() const { return _currencyPocketChangeEntry; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("CurrencyDisplay", CurrencyDisplay);
        v("CloseButton", CloseButton);
        v("ItemName", ItemName);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    base::runtime::Delegate<void()> CloseListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ConfirmClaimBuyWindowController::OnCloseWindow);
    }

    CurrencyPocketChangeEntry<int> _currencyPocketChangeEntry = CurrencyPocketChangeEntry<int>::GetInvalid();
};

} // namespace quarnis
