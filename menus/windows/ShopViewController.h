#pragma once
// The single shop view. When created it registers itself with the UI hub, which scrolls the shop to a
// tab through the view's tab scroller.

#include "view/hub/IShopTabScroller.h"
#include "view/hub/IShopView.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ShopViewController : public engine::ScriptBehaviour, public IShopView {
public:
    // Designer data: the component that scrolls the shop's tabs (an IShopTabScroller).
    engine::Ref<engine::Component> tabScroller;

    // None when tabScroller is unset, gone, or no tab scroller.
    IShopTabScroller* TabScroller() const override;

    template <class V>
    void Fields(V& v) {
        v("tabScroller", tabScroller);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
