/*
 * Keeps a currency display in step with one int or double pocket by subscribing to the pocket's
 * display-value signal. Linking, showing and switching auto-update on go through
 * TryRegisterCallbacks, which checks every condition itself; relinking, hiding, destroying and
 * switching it off go through UnregisterCallbacks. The _registered flag ties the two together, so
 * that repeated calls neither subscribe twice nor remove twice. Incoming changes reach the display
 * first and are then passed on through the controller's own signals.
 */
#include "economy/ui/ACurrencyController.h"

#include "economy/ui/CurrencyDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ACurrencyController, "Vanto.Currencies.ACurrencyController", "Vanto", ParentViewBehaviour)
    .Abstract();

namespace {

// A shared handle on an int or double pocket; none for other pockets.
std::shared_ptr<ACurrencyPocket> HandleOf(ACurrencyPocket* pocket) {
    // The handle is taken from the typed pocket, hence the casts. A null pocket fails both and
    // gives an empty handle.
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(pocket)) return intPocket->shared_from_this();
    if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(pocket)) return doublePocket->shared_from_this();
    return nullptr;
}

} // namespace

void ACurrencyController::SetAutoUpdate(bool value) {
    _autoUpdate = value;
    if (value)
        TryRegisterCallbacks();
    else
        UnregisterCallbacks();
}

void ACurrencyController::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    _currencyDefinition = std::move(currency);
    OnCurrencyDefinitionChange.Dispatch(this);
}

void ACurrencyController::LinkCurrencyPocket(ACurrencyPocket* pocket) {
    // Unsubscribing must come first: it reaches the old pocket through _currencyPocket, and the
    // handle that may be keeping that pocket alive is replaced just below.
    UnregisterCallbacks();
    _currencyPocket = pocket;
    _pocketHandle = HandleOf(pocket);
    TryRegisterCallbacks();
    // Shows the new pocket's value at once, even with auto-update off; a null pocket leaves the
    // old number on the display.
    if (IsVisible()) UpdateValue();
}

void ACurrencyController::UpdateValue() {
    CurrencyDisplay* display = GetDisplay();
    if (_currencyPocket && display) display->SetAmount(_currencyPocket->DisplayCurrencyAmount());
}

CurrencyDisplay* ACurrencyController::GetDisplay() {
    if (Display.IsNull()) Display = GetSceneObject()->GetComponent<CurrencyDisplay>();
    return Display.Get();
}

void ACurrencyController::TryRegisterCallbacks() {
    if (_registered || !_currencyPocket || !_currencyDefinition || !IsVisible() || !_autoUpdate) return;
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(_currencyPocket)) {
        if (IntSignal* signal = intPocket->SignalOnCurrencyDisplayValueChange()) {
            signal->AddListener(IntListener());
            // Set only once a listener was added, so a pocket that gave no signal can be tried
            // again later.
            _registered = true;
        }
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(_currencyPocket)) {
        if (DoubleSignal* signal = doublePocket->SignalOnCurrencyDisplayValueChange()) {
            signal->AddListener(DoubleListener());
            _registered = true;
        }
    }
}

void ACurrencyController::UnregisterCallbacks() {
    if (!_registered) return;
    _registered = false;
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(_currencyPocket)) {
        if (IntSignal* signal = intPocket->SignalOnCurrencyDisplayValueChange()) signal->RemoveListener(IntListener());
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(_currencyPocket)) {
        if (DoubleSignal* signal = doublePocket->SignalOnCurrencyDisplayValueChange())
            signal->RemoveListener(DoubleListener());
    }
}

void ACurrencyController::OnIntCurrencyDisplayValueChange(ACurrencyPocketOf<int>* pocket, CurrencyChange<int> change) {
    // The display is written before either signal goes out, so listeners see the new number; both
    // signals fire even without a display.
    if (CurrencyDisplay* display = GetDisplay()) display->SetAmount<int>(pocket->DisplayValue());
    OnIntCurrencyChange.Dispatch(change);
    OnCurrencyChange.Dispatch(this);
}

void ACurrencyController::OnDoubleCurrencyDisplayValueChange(ACurrencyPocketOf<double>* pocket,
                                                             CurrencyChange<double> change) {
    if (CurrencyDisplay* display = GetDisplay()) display->SetAmount<double>(pocket->DisplayValue());
    OnDoubleCurrencyChange.Dispatch(change);
    OnCurrencyChange.Dispatch(this);
}

void ACurrencyController::OnShow() {
    ParentViewBehaviour::OnShow();
    if (!_autoUpdate) return;
    TryRegisterCallbacks();
    UpdateValue();
}

void ACurrencyController::OnHide() {
    ParentViewBehaviour::OnHide();
    UnregisterCallbacks();
}

void ACurrencyController::OnDestroy() {
    ParentViewBehaviour::OnDestroy();
    UnregisterCallbacks();
    // Cleared together with the handle, since the raw pointer could dangle once the handle lets go
    // of the pocket.
    _currencyPocket = nullptr;
    _pocketHandle.reset();
}

} // namespace quarnis
