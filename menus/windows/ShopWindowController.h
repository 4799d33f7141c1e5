#pragma once
// The shop window, opened where the player lacks a currency: it takes the shop view under its root
// while shown, scrolled to the section of the currency it was opened for (or of the last one), and
// gives the view back to its first parent when hidden.

#include "menus/windows/ShopViewHost.h"

#include "view/game/WindowControllerExtended.h"
#include "view/hub/ShopTab.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace quarnis {

class ShopWindowController : public WindowControllerExtended {
public:
    engine::Ref<engine::RectTransform> shopViewRoot;

    ShopViewController* ShopView() const { return _host.View(); }
    ShopTab CurrentTab() const { return _currentTab; }
    // A currency definition as context chooses the tab; any other context keeps the last one.
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void ScrollTo(const std::shared_ptr<ABaseCurrencyDefinition>& currency);
    void ScrollTo(ShopTab tab) { _host.ScrollTo(tab, false); }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("shopViewRoot", shopViewRoot);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    using CurrencySignal = base::signals::Signal<std::shared_ptr<ABaseCurrencyDefinition>>;
    CurrencySignal::Callback ShortListener() {
        return CurrencySignal::Callback::Bind(this, &ShopWindowController::OnShortOfCurrency);
    }
    void OnShortOfCurrency(std::shared_ptr<ABaseCurrencyDefinition> currency) { ScrollTo(currency); }

    ShopTab _currentTab = ShopTab::Unknown;
    ShopViewHost _host;
};

} // namespace quarnis
