/*
 * Borrows the shop view while the window is shown. Preparing picks the tab and moves the tabs to
 * the top, showing scrolls to that tab and places the view, and hiding releases it. Currency
 * shortages signalled meanwhile scroll the view too, but leave the remembered tab as it was.
 */
#include "menus/windows/ShopWindowController.h"

#include "meta/shop/ShopTabScroller.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopWindowController, "Quarnis.ShopWindowController", "Quarnis", WindowControllerExtended);

void ShopWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // A context holding a null currency counts as none, so the remembered tab stays.
    if (const auto* currency = context.As<std::shared_ptr<ABaseCurrencyDefinition>>(); currency && *currency)
        _currentTab = ShopViewController::DetermineTab(currency->get());
    if (const ShopViewController* view = _host.Take())
        if (auto* tabs = dynamic_cast<ShopTabScroller*>(view->TabScroller())) tabs->ScrollToTop(true, {});
}

void ShopWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->NotEnoughCurrencyHandler.AddListener(ShortListener());
    // The scroll below works on the view already taken; Place would take it too late for that.
    _host.Take();
    if (_currentTab != ShopTab::Unknown) ScrollTo(_currentTab);
    _host.Place(shopViewRoot.Get(), this);
}

void ShopWindowController::OnHide() {
    if (WindowExtensions* hub = Service<WindowExtensions>())
        hub->NotEnoughCurrencyHandler.RemoveListener(ShortListener());
    if (ShopViewController* view = _host.View()) view->Release();
    WindowControllerExtended::OnHide();
}

void ShopWindowController::ScrollTo(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    ScrollTo(ShopViewController::DetermineTab(currency.get()));
}

} // namespace quarnis
