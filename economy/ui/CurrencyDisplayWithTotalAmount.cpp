/*
 * Shows a currency amount next to the total the global wallet holds of the same currency, and
 * switches a toggle by whether the total covers the amount. While shown, it listens to the
 * currency manager; a change in the matching pocket redraws the text and toggle. TotalAmount reads
 * the pocket afresh each time, so no total is cached here.
 */
#include "economy/ui/CurrencyDisplayWithTotalAmount.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include <string>

namespace quarnis {

void CurrencyDisplayWithTotalAmount::SetShowTotalAmount(bool value) {
    UpdateVisual();
    _ShowTotalAmount = value;
}

void CurrencyDisplayWithTotalAmount::OnShow() {
    CurrencyDisplay::OnShow();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // The _subscribed check stops a repeated OnShow from adding the listeners twice.
    if (!currencies || !currencies->GetGlobalWallet() || _subscribed) return;
    // Both signals are connected and the handlers test _UseGlobalDisplayValue on each call, so
    // switching that flag needs no new subscription.
    currencies->SignalOnCurrencyChange()->AddListener(ValueListener());
    currencies->SignalOnCurrencyDisplayValueChange().AddListener(DisplayValueListener());
    _subscribed = currencies;
}

void CurrencyDisplayWithTotalAmount::OnHide() {
    CurrencyDisplay::OnHide();
    Unsubscribe();
}

void CurrencyDisplayWithTotalAmount::OnDestroy() {
    CurrencyDisplay::OnDestroy();
    Unsubscribe();
}

void CurrencyDisplayWithTotalAmount::Unsubscribe() {
    ICurrencyManager* subscribed = _subscribed;
    // Cleared first so that OnDestroy after OnHide finds nothing left to remove.
    _subscribed = nullptr;
    // The stored pointer is used only if it is still the current service; a manager that has since
    // been replaced or removed may no longer exist.
    if (!subscribed || Service<ICurrencyManager>() != subscribed || !subscribed->GetGlobalWallet()) return;
    subscribed->SignalOnCurrencyChange()->RemoveListener(ValueListener());
    subscribed->SignalOnCurrencyDisplayValueChange().RemoveListener(DisplayValueListener());
}

void CurrencyDisplayWithTotalAmount::OnValueChange(ACurrencyPocket* pocket, const ICurrencyChange&) {
    if (!_UseGlobalDisplayValue) OnPocketChange(pocket);
}

void CurrencyDisplayWithTotalAmount::OnDisplayValueChange(ACurrencyPocket* pocket, const ICurrencyChange&) {
    if (_UseGlobalDisplayValue) OnPocketChange(pocket);
}

void CurrencyDisplayWithTotalAmount::OnPocketChange(ACurrencyPocket* pocket) {
    // The manager reports changes of other currencies too, so pockets that do not match are
    // dropped here.
    if (!pocket || !CurrencyDefinition() || pocket->Definition() != CurrencyDefinition()) return;
    UpdateText();
    UpdateToggle();
}

std::shared_ptr<ICurrencyAmount> CurrencyDisplayWithTotalAmount::TotalAmount() const {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    ACurrencyPocket* pocket = nullptr;
    if (!CurrencyDefinition() || !currencies || !currencies->GetGlobalWallet() ||
        !currencies->TryGetCurrencyPocket(CurrencyDefinition(), pocket))
        return nullptr;
    return _UseGlobalDisplayValue ? pocket->DisplayCurrencyAmount() : pocket->CurrencyAmount();
}

void CurrencyDisplayWithTotalAmount::UpdateToggle() {
    AToggleableBehaviour* toggle = _AmountCheckToggle.Get();
    if (!toggle) return;
    const std::shared_ptr<ICurrencyAmount> total = TotalAmount();
    // Equality counts as enough: a total of 30 against an amount of 30 switches the toggle on, 29
    // switches it off. Without a total the toggle keeps its state.
    if (total) toggle->SetState(total->CompareTo(_CurrentAmount.get()) >= 0);
}

void CurrencyDisplayWithTotalAmount::UpdateVisual() {
    CurrencyDisplay::UpdateVisual();
    UpdateToggle();
}

void CurrencyDisplayWithTotalAmount::UpdateText() {
    const std::shared_ptr<ICurrencyAmount> total = _ShowTotalAmount ? TotalAmount() : nullptr;
    if (!total) {
        CurrencyDisplay::UpdateText();
        return;
    }
    if (engine::RichTextLabel* label = LabelOf(_ValueText)) {
        // Prefix and suffix go on both numbers: with prefix "$", a total of 50 and an amount of 30
        // read "$50/$30" when the total comes first. The formatter asset is used only on the path
        // without a total.
        const std::string totalText = _Prefix + total->GetFormattedValue(_UseThousandsSeparator) + _Suffix;
        // _CurrentAmount is set here, because a total needs a currency definition and that comes
        // from the current amount.
        const std::string currentText = _Prefix + _CurrentAmount->GetFormattedValue(_UseThousandsSeparator) + _Suffix;
        switch (_TotalAmountOrder) {
        case CurrencyDisplayTotalAmountOrder::FirstTotal: label->SetText(totalText + "/" + currentText); break;
        case CurrencyDisplayTotalAmountOrder::FirstCurrent: label->SetText(currentText + "/" + totalText); break;
        default: break;
        }
    }
    UpdateToggle();
}

} // namespace quarnis
