#pragma once
// The game's UI hub, a loadable service registered under its own type. So far it holds the shop view
// registered for tab scrolling and forwards scroll requests to that view's tab scroller.

#include "view/hub/IShopTabScroller.h"
#include "view/hub/IShopView.h"
#include "view/hub/ShopTab.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace quarnis {

class WindowExtensions : public ALoadableServiceManager<WindowExtensions> {
public:
    // The shop view registers itself when created; a later one replaces an earlier one. `view` must be
    // a component (the hub follows it by reference); none, or one that is not, clears the registration.
    void RegisterShopView(IShopView* view);
    // The registered shop view, or none (also once it has been destroyed).
    IShopView* ShopViewController() const;

    // Forwarded to the registered view's tab scroller; nothing (and no callback) without one.
    void ScrollShopToTab(ShopTab tab, bool immediate, const IShopTabScroller::Action& onCompleted);
    void CancelShopScroll();

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    IShopTabScroller* ShopTabScroller() const;

    engine::Ref<engine::Component> _shopView;
};

} // namespace quarnis
