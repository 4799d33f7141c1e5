#pragma once
// Shows a price (the current amount) beside the player's balance of its currency in the global
// wallet, as "balance/price" or "price/balance", and switches a toggle on while the balance covers the
// price. The balance is the displayed one by default, so that it moves with the fly-in. Without the
// currency service or the pocket it shows the plain price and leaves the toggle.

#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/CurrencyDisplayTotalAmountOrder.h"

#include "economy/records/ACurrencyPocket.h"
#include "economy/records/ICurrencyChange.h"

#include "view/states/AToggleableBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class ICurrencyManager;

class CurrencyDisplayWithTotalAmount : public CurrencyDisplay {
public:
    bool _ShowTotalAmount = true;
    CurrencyDisplayTotalAmountOrder _TotalAmountOrder = CurrencyDisplayTotalAmountOrder::FirstTotal;
    bool _UseGlobalDisplayValue = true;
    engine::Ref<AToggleableBehaviour> _AmountCheckToggle;

    bool ShowTotalAmount() const { return _ShowTotalAmount; }
    // The value text takes the new mode at its next UpdateText.
    void SetShowTotalAmount(bool value);

    void UpdateVisual() override;
    void UpdateText() override;

    template <class V>
    void Fields(V& v) {
        CurrencyDisplay::Fields(v);
        v("_ShowTotalAmount", _ShowTotalAmount);
        v("_TotalAmountOrder", _TotalAmountOrder);
        v("_UseGlobalDisplayValue", _UseGlobalDisplayValue);
        v("_AmountCheckToggle", _AmountCheckToggle);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    using ChangeSignal = base::signals::Signal<ACurrencyPocket*, const ICurrencyChange&>;

    // The balance to compare with: none without a currency, the service or its pocket.
    std::shared_ptr<ICurrencyAmount> TotalAmount() const;
    void UpdateToggle();
    void Unsubscribe();
    void OnValueChange(ACurrencyPocket* pocket, const ICurrencyChange& change);
    void OnDisplayValueChange(ACurrencyPocket* pocket, const ICurrencyChange& change);
    void OnPocketChange(ACurrencyPocket* pocket);

    ChangeSignal::Callback ValueListener() {
        return ChangeSignal::Callback::Bind(this, &CurrencyDisplayWithTotalAmount::OnValueChange);
    }
    ChangeSignal::Callback DisplayValueListener() {
        return ChangeSignal::Callback::Bind(this, &CurrencyDisplayWithTotalAmount::OnDisplayValueChange);
    }

    // The service whose signals this display listens to; a service replaced meanwhile took its
    // signals with it.
    ICurrencyManager* _subscribed = nullptr;
};

} // namespace quarnis
