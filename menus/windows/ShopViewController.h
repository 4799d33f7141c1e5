#pragma once
// The single shop view. When created it remembers its first parent and registers itself with the UI
// hub, which scrolls the shop to a tab through the view's tab scroller. A host moves it under its own
// root and gives it back to its first parent.

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/hub/IShopTabScroller.h"
#include "view/hub/IShopView.h"
#include "view/hub/ShopTab.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class ShopViewController : public ParentViewBehaviour, public IShopView {
public:
    // Designer data: the component that scrolls the shop's tabs (an IShopTabScroller).
    engine::Ref<engine::Component> tabScroller;

    // None when tabScroller is unset, gone, or no tab scroller.
    IShopTabScroller* TabScroller() const override;
    // Under newParent, taking its anchors, size and anchored position, at scale one.
    void AssignTo(engine::RectTransform* newParent);
    // Back under the first parent.
    void Release() { AssignTo(_defaultParent.Get()); }
    engine::RectTransform* DefaultParent() const { return _defaultParent.Get(); }

    // The section that sells the currency: Diamonds for "Diamond", Coins for "Gold", else Chests.
    static ShopTab DetermineTab(const ABaseCurrencyDefinition* currency);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("tabScroller", tabScroller);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> _defaultParent;
};

} // namespace quarnis
