#include "menus/windows/CurrencyInfoWindow.h"

#include "menus/windows/CurrencyInfoContext.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyInfoWindow, "Quarnis.CurrencyInfoWindow", "Quarnis", WindowControllerExtended);

void CurrencyInfoWindow::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const CurrencyInfoContext* info = context.As<CurrencyInfoContext>();
    if (info == nullptr || !info->Currency) {
        CloseWindowImmediately();
        return;
    }
    if (CurrencyDisplay* display = currencyDisplay.Get()) display->SetAmount(info->Currency, info->Amount);
    if (engine::Text* description = descriptionText.Get()) description->SetText(info->Currency->CurrencyDescription());
}

} // namespace quarnis
