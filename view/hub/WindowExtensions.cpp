#include "view/hub/WindowExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowExtensions, "Quarnis.WindowExtensions", "Quarnis", engine::ScriptBehaviour);

void WindowExtensions::RegisterShopView(IShopView* view) {
    _shopView = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(view));
}

IShopView* WindowExtensions::ShopViewController() const { return dynamic_cast<IShopView*>(_shopView.Get()); }

IShopTabScroller* WindowExtensions::ShopTabScroller() const {
    const IShopView* view = ShopViewController();
    return view != nullptr ? view->TabScroller() : nullptr;
}

void WindowExtensions::ScrollShopToTab(ShopTab tab, bool immediate, const IShopTabScroller::Action& onCompleted) {
    if (IShopTabScroller* scroller = ShopTabScroller()) scroller->ScrollToTab(tab, immediate, onCompleted);
}

void WindowExtensions::CancelShopScroll() {
    if (IShopTabScroller* scroller = ShopTabScroller()) scroller->CancelScroll();
}

// Nothing to bring up yet.
engine::Routine WindowExtensions::ServiceLoadingRoutine() { co_return; }

} // namespace quarnis
