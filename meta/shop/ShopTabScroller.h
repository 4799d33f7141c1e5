#pragma once
// Brings a section of the shop page into view: the rectangle registered for the tab, or the top or the
// bottom, through the auto scroller (a component that is an IAutoScroller). A tab without a rectangle,
// or a scroller that is missing, ends at once with a warning, so that whoever waits on the completion
// (a tutorial step) goes on.

#include "meta/shop/IAutoScroller.h"
#include "meta/shop/ShopTabRectPair.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/hub/IShopTabScroller.h"
#include "view/hub/ShopTab.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace quarnis {

class ShopTabScroller : public AViewBehaviour, public IShopTabScroller {
public:
    engine::Ref<engine::Component> autoScroller;
    std::vector<ShopTabRectPair> tabs;

    void ScrollToTab(ShopTab targetTab, bool immediate, const Action& completedCallback) override;
    void ScrollToTop(bool immediate, const Action& completedCallback);
    void ScrollToBottom(bool immediate, const Action& completedCallback);
    void CancelScroll() override;
    // The rectangle of the first pair with that tab, or none.
    engine::RectTransform* GetRect(ShopTab targetTab) const;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("autoScroller", autoScroller);
        v("tabs", tabs);
    }

private:
    // None when unset, gone, or not an IAutoScroller.
    IAutoScroller* Scroller() const;
    // True when it can scroll; otherwise the completion has run, after a warning naming what.
    bool CanScroll(IAutoScroller* scroller, const char* what, const Action& completedCallback);
};

} // namespace quarnis
