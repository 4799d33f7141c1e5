#pragma once
// The single shop view as the UI hub sees it: a component that registers itself with the hub and
// holds the shop's tab scroller. The shop view of the menus implements it.

#include "view/hub/IShopTabScroller.h"

namespace quarnis {

class IShopView {
public:
    virtual ~IShopView() = default;
    // None when the view has no scroller (or it has been destroyed).
    virtual IShopTabScroller* TabScroller() const = 0;
};

} // namespace quarnis
