#pragma once
// The widget through which windows sell something for an amount of one in-game currency: a tap spends
// the price and signals success when the player can pay, else opens the shop on the missing currency.
// Disabled with a message, a tap only shows the message as a hint. Taps reach it only while its view
// is shown. It lives with the runs so that the in-run windows and the menus both use it.

#include "view/behaviours/AViewBehaviour.h"

#include "economy/ui/CurrencyDisplay.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class PurchaseWithIngameCurrencyButton : public AViewBehaviour {
public:
    static constexpr float DisabledAlpha = 0.5f;

    engine::Button* PurchaseButton() const { return _purchaseButton.Get(); }
    base::signals::Signal<>& SignalOnPurchaseSuccess() { return _signalOnPurchaseSuccess; }
    // The price set in code, else the designer's.
    std::shared_ptr<ICurrencyAmount> PurchaseCost() const;
    bool IsDisabledWithMessage() const { return _isDisabledWithMessage; }

    // Stores the price and shows it at once, shown or not.
    void SetPurchaseCost(std::shared_ptr<ICurrencyAmount> cost);
    // The button stays tappable; a tap shows the term's hint. Its graphic is dimmed to half alpha.
    void DisableWithMessage(const std::string& messageTerm);
    void ReEnable();
    void UpdateCostDisplay();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_purchaseCost", _designerPurchaseCost);
        v("_purchaseButton", _purchaseButton);
        v("_costDisplay", _costDisplay);
    }

    // The designer's price is an amount of a whole-numbered currency.
    std::shared_ptr<CurrencyAmountInt> _designerPurchaseCost;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<CurrencyDisplay> _costDisplay;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    virtual void OnPurchaseClicked();
    // Runs after the price was spent, before the signal.
    virtual void OnPurchaseSuccess() {}

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &PurchaseWithIngameCurrencyButton::HandleClick);
    }
    void HandleClick() { OnPurchaseClicked(); }
    void SetGraphicAlpha(float alpha);

    std::shared_ptr<ICurrencyAmount> _purchaseCost;
    bool _isDisabledWithMessage = false;
    std::optional<std::string> _disabledMessageTerm;
    base::signals::Signal<> _signalOnPurchaseSuccess;
};

} // namespace quarnis
