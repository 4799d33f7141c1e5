/*
 * Turns the end of a shop scroll into the callback a waiting tutorial step needs. Registering and
 * cancelling both raise _registration first, which makes the ends of older scrolls stale.
 */
#include "menus/tutorials/WaitUntilShopScrollToTab.h"

#include "meta/shop/ShopTabRectPair.h"

#include "view/hub/IShopView.h"
#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WaitUntilShopScrollToTab, "Quarnis.Tutorials.WaitUntilShopScrollToTab", "Quarnis",
                     ATutorialWaitUntil);

void WaitUntilShopScrollToTab::RegisterCallback(const Callback& callback) {
    StopListening();
    _currentCallBack = callback;
    WindowExtensions* hub = Service<WindowExtensions>();
    const IShopView* view = hub != nullptr ? hub->ShopViewController() : nullptr;
    if (view == nullptr || view->TabScroller() == nullptr) {
        Fire();
        return;
    }
    // Taken after StopListening raised the count. If the first registration holds 1 and a second
    // makes it 2, the end of the first scroll compares 1 with 2 and does not fire.
    const int registration = _registration;
    hub->ScrollShopToTab(tab, false, IShopTabScroller::Action::FromLambda([this, registration] {
                             if (registration == _registration) Fire();
                         }));
}

void WaitUntilShopScrollToTab::Cancel() {
    // Has to come before the scroll is cancelled: should the cancelled scroll report its end, the
    // number no longer matches.
    StopListening();
    _currentCallBack = {};
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->CancelShopScroll();
}

std::string WaitUntilShopScrollToTab::ToString() const {
    return "Wait until scroll shop to tab '" + ShopTabRectPair(tab).ToString() + "'";
}

} // namespace quarnis
