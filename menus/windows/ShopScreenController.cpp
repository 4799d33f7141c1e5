/*
 * Places the shop view under the shop screen: Awake takes it through the host, and each showing
 * puts it under shopViewRoot. While the screen is shown, the hub's signal for a missing currency
 * leads to ScrollTo, which turns the currency into a tab and lets the host scroll there.
 */
#include "menus/windows/ShopScreenController.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopScreenController, "Quarnis.ShopScreenController", "Quarnis", QuarnisBaseScreenController);

void ShopScreenController::Awake() {
    QuarnisBaseScreenController::Awake();
    _host.Take();
}

void ShopScreenController::OnShow() {
    QuarnisBaseScreenController::OnShow();
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->NotEnoughCurrencyHandler.AddListener(ShortListener());
    _host.Place(shopViewRoot.Get(), this);
}

void ShopScreenController::OnHide() {
    if (WindowExtensions* hub = Service<WindowExtensions>())
        hub->NotEnoughCurrencyHandler.RemoveListener(ShortListener());
    QuarnisBaseScreenController::OnHide();
}

void ShopScreenController::ScrollTo(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    ScrollTo(ShopViewController::DetermineTab(currency.get()));
}

} // namespace quarnis
