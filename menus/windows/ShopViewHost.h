#pragma once
// What the shop screen and the shop window share: the registered shop view they take, place under
// their root and scroll. Without a registered view a host logs one error and shows its root empty; a
// later placing finds the view once it has registered.

#include "menus/windows/ShopViewController.h"

#include "view/hub/ShopTab.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class ShopViewHost {
public:
    ShopViewController* View() const { return _view.Get(); }
    // The view registered with the UI hub now, else the one taken before; none when neither.
    ShopViewController* Take();
    // Moves the view under root; false when there is none to move.
    bool Place(engine::RectTransform* root, const engine::Object* host);
    // Through the view's tab scroller; nothing without one.
    void ScrollTo(ShopTab tab, bool immediate) const;

private:
    engine::Ref<ShopViewController> _view;
    bool _missingLogged = false;
};

} // namespace quarnis
