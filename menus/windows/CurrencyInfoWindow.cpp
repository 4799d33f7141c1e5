/*
 * Fills the window once, while it prepares, with the amount and description of the currency in its
 * context. A context of another type, or one without a currency, closes the window at once.
 */
#include "menus/windows/CurrencyInfoWindow.h"

#include "economy/records/CurrencyInfoContext.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyInfoWindow, "Quarnis.CurrencyInfoWindow", "Quarnis", WindowControllerExtended);

void CurrencyInfoWindow::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const CurrencyInfoContext* info = context.As<CurrencyInfoContext>();
    if (info == nullptr || !info->Currency) {
        CloseWindowImmediately();
        return;
    }
    // The two overloads differ by the currency's type. For a whole-unit currency the amount goes
    // to the nearest unit, halves away from zero, so 2.5 would become 3.
    if (CurrencyDisplay* display = currencyDisplay.Get()) {
        // A whole-unit currency is shown as one, so that its format is the currency's own.
        if (std::dynamic_pointer_cast<CurrencyDefinitionInt>(info->Currency))
            display->SetAmount(info->Currency, static_cast<int>(std::lround(info->Amount)));
        else
            display->SetAmount(info->Currency, info->Amount);
    }
    if (engine::Text* description = descriptionText.Get()) description->SetText(info->Currency->CurrencyDescription());
}

} // namespace quarnis
