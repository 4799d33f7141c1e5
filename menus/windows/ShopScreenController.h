#pragma once
// The shop screen: while shown it holds the shop view under its root and scrolls it to the section of
// a currency the player lacks. It keeps the view when hidden.

#include "menus/windows/ShopViewHost.h"

#include "view/game/QuarnisBaseScreenController.h"
#include "view/hub/ShopTab.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace quarnis {

class ShopScreenController : public QuarnisBaseScreenController {
public:
    engine::Ref<engine::RectTransform> shopViewRoot;

    ShopViewController* ShopView() const { return _host.View(); }
    void ScrollTo(const std::shared_ptr<ABaseCurrencyDefinition>& currency);
    void ScrollTo(ShopTab tab) { _host.ScrollTo(tab, false); }

    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
        v("shopViewRoot", shopViewRoot);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    using CurrencySignal = base::signals::Signal<std::shared_ptr<ABaseCurrencyDefinition>>;
    CurrencySignal::Callback ShortListener() {
        return CurrencySignal::Callback::Bind(this, &ShopScreenController::OnShortOfCurrency);
    }
    void OnShortOfCurrency(std::shared_ptr<ABaseCurrencyDefinition> currency) { ScrollTo(currency); }

    ShopViewHost _host;
};

} // namespace quarnis
