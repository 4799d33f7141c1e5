/*
 * Writes the balance and maximum of a regenerating currency into one label, and hands other
 * currencies to the base display.
 */
#include "economy/currencies/CurrencyDisplayRegen.h"

#include "economy/currencies/CurrencyDefinitionRegenInt.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyDisplayRegen, "Vanto.Currencies.CurrencyDisplayRegen", "Vanto", CurrencyDisplay);

void CurrencyDisplayRegen::SetValueText(const std::string& text) {
    const auto regen = std::dynamic_pointer_cast<CurrencyDefinitionRegenInt>(CurrencyDefinition());
    if (!regen) {
        CurrencyDisplay::SetValueText(text);
        return;
    }
    // The text argument is not used on this path.
    engine::RichTextLabel* label = LabelOf(_ValueText);
    if (label == nullptr) return;
    const std::string value =
        _CurrentAmount ? _CurrentAmount->GetFormattedValue(_UseThousandsSeparator) : std::string();
    // With no prefix, suffix "g", balance 30 and maximum 100 this gives "30g/100g". The maximum
    // never gets a thousands separator.
    label->SetText(_Prefix + value + _Suffix + "/" + _Prefix + std::to_string(regen->RegenMax()) + _Suffix);
}

} // namespace quarnis
