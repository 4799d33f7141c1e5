/*
 * Finds the registered shop view through the UI hub, remembers it, and lets its owner move and
 * scroll it.
 */
#include "menus/windows/ShopViewHost.h"

#include "view/hub/IShopTabScroller.h"
#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <string>

namespace quarnis {

ShopViewController* ShopViewHost::Take() {
    // A missing hub, or a registered object of another type, leaves the view taken before in
    // place.
    if (const WindowExtensions* hub = Service<WindowExtensions>())
        if (auto* registered = dynamic_cast<ShopViewController*>(hub->ShopViewController())) _view = registered;
    return _view.Get();
}

bool ShopViewHost::Place(engine::RectTransform* root, const engine::Object* host) {
    ShopViewController* view = Take();
    if (view == nullptr) {
        // One error per run of failed placings: a success clears the flag, so a later failure logs
        // again.
        if (!_missingLogged)
            engine::Log::Error(std::string("[ShopViewHost] No shop view is registered; ") +
                                   (host != nullptr ? host->Name() : std::string("the host")) + " shows an empty shop",
                               host);
        _missingLogged = true;
        return false;
    }
    _missingLogged = false;
    view->AssignTo(root);
    return true;
}

// Acts on the remembered view and does not ask the hub, so Take or Place has to come first.
void ShopViewHost::ScrollTo(ShopTab tab, bool immediate) const {
    if (const ShopViewController* view = _view.Get())
        if (IShopTabScroller* scroller = view->TabScroller()) scroller->ScrollToTab(tab, immediate, {});
}

} // namespace quarnis
