#pragma once
// A view component that links a currency display to one pocket and follows the pocket's displayed
// value: the display's number changes exactly when the displayed value does. It follows only while
// visible and with auto-update on; its subscriptions are delegates bound to itself, so relinking
// removes exactly its own.

#include "economy/currencies/ACurrencyPocketOf.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyChange.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class CurrencyDisplay;

class ACurrencyController : public ParentViewBehaviour {
public:
    using ControllerSignal = base::signals::Signal<ACurrencyController*>;

    ControllerSignal OnCurrencyDefinitionChange;
    ControllerSignal OnCurrencyChange;
    base::signals::Signal<CurrencyChange<int>> OnIntCurrencyChange;
    base::signals::Signal<CurrencyChange<double>> OnDoubleCurrencyChange;

    // When empty, the display on the same object, looked up on first use.
    engine::Ref<CurrencyDisplay> Display;

    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool value);
    ACurrencyPocket* CurrencyPocket() const { return _currencyPocket; }

    virtual const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const { return _currencyDefinition; }
    // Stores and raises OnCurrencyDefinitionChange; the wallet controllers also relink.
    virtual void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency);
    // Follows the pocket (none unlinks); reads its displayed value at once while visible.
    void LinkCurrencyPocket(ACurrencyPocket* pocket);
    // The display shows the pocket's displayed value.
    virtual void UpdateValue();

    template <class V>
    void Fields(V& v) {
        v("_autoUpdate", _autoUpdate);
        v("Display", Display);
        v("_currencyDefinition", _currencyDefinition);
    }

protected:
    ACurrencyController() = default;

    // Stores without raising the event.
    void StoreCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
        _currencyDefinition = std::move(currency);
    }
    // None without a display here or on the object.
    CurrencyDisplay* GetDisplay();

    virtual void TryRegisterCallbacks();
    virtual void UnregisterCallbacks();
    virtual void OnIntCurrencyDisplayValueChange(ACurrencyPocketOf<int>* pocket, CurrencyChange<int> change);
    virtual void OnDoubleCurrencyDisplayValueChange(ACurrencyPocketOf<double>* pocket, CurrencyChange<double> change);

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    using IntSignal = ACurrencyPocketOf<int>::ChangeSignal;
    using DoubleSignal = ACurrencyPocketOf<double>::ChangeSignal;

    IntSignal::Callback IntListener() {
        return IntSignal::Callback::Bind(this, &ACurrencyController::OnIntCurrencyDisplayValueChange);
    }
    DoubleSignal::Callback DoubleListener() {
        return DoubleSignal::Callback::Bind(this, &ACurrencyController::OnDoubleCurrencyDisplayValueChange);
    }

    bool _autoUpdate = true;
    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
    // Owned by its wallet; the controller shares an int or double pocket while it is linked, so that a
    // pocket its wallet dropped can still be read and unsubscribed from.
    ACurrencyPocket* _currencyPocket = nullptr;
    std::shared_ptr<ACurrencyPocket> _pocketHandle;
    bool _registered = false;
};

} // namespace quarnis
