#pragma once
// What the UI hub asks of the shop's tab scroller: bring a section into view, or stop the running scroll.

#include "view/hub/ShopTab.h"

#include "base/runtime/Delegate.h"

namespace quarnis {

class IShopTabScroller {
public:
    using Action = base::runtime::Delegate<void()>;

    virtual ~IShopTabScroller() = default;
    // Scrolls (or jumps, when immediate) to the tab; onCompleted (may be empty) runs when the scroll ends.
    virtual void ScrollToTab(ShopTab tab, bool immediate, const Action& onCompleted) = 0;
    virtual void CancelScroll() = 0;
};

} // namespace quarnis
