/*
 * Keeps one current amount as the source of both number and currency; each accepted change
 * replaces it and then redraws text and visuals.
 */
#include "economy/ui/CurrencyDisplay.h"

namespace quarnis {

// Starting from an int 0 without a currency gives TrySetAmount<int> a typed amount to copy before
// any currency is set.
CurrencyDisplay::CurrencyDisplay()
    : _CurrentAmount(std::make_shared<CurrencyAmountInt>(std::shared_ptr<ABaseCurrencyDefinition>(), 0)) {}

void CurrencyDisplay::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    if (!currency) return;
    std::shared_ptr<ICurrencyAmount> empty = currency->GetEmptyCurrencyAmount();
    // Checked before the assignment, so a currency that supplies no empty amount leaves the
    // previous amount and text in place.
    if (!empty) return;
    _CurrentAmount = std::move(empty);
    UpdateText();
    UpdateVisual();
}

void CurrencyDisplay::SetAmount(std::shared_ptr<ICurrencyAmount> amount) {
    if (!amount) return;
    _CurrentAmount = std::move(amount);
    UpdateText();
    UpdateVisual();
}

void CurrencyDisplay::SetAmount(const ACurrencyPocket* pocket) {
    // Goes through the other overload, so a pocket that yields no amount changes nothing either.
    if (pocket) SetAmount(pocket->DisplayCurrencyAmount());
}

void CurrencyDisplay::UpdateText() {
    if (!_CurrentAmount) return;
    if (_CurrencyFormatter)
        SetValueText(_CurrencyFormatter->FormatValue(_CurrentAmount.get()));
    else
        SetValueText(_CurrentAmount->GetFormattedValue(_UseThousandsSeparator));
}

void CurrencyDisplay::SetValueText(const std::string& text) {
    if (engine::RichTextLabel* label = LabelOf(_ValueText)) {
        std::string shown;
        shown.reserve(_Prefix.size() + text.size() + _Suffix.size());
        shown.append(_Prefix).append(text).append(_Suffix);
        label->SetText(std::move(shown));
    }
}

} // namespace quarnis
