#pragma once
// The game's tutorial actions: closing the window on top, and bringing a shop section into view.

#include "view/hub/ShopTab.h"
#include "view/tutorials/ATutorialAction.h"

namespace quarnis {

// Closes the topmost opened window without a result; nothing when none is open.
class CloseWindowOnTop : public ATutorialAction {
public:
    void Execute() override;
};

// Scrolls the shop view to the tab, animated; nothing without the UI hub.
class ScrollShopToTab : public ATutorialAction {
public:
    ShopTab tab = ShopTab::Unknown;

    void Execute() override;

    template <class V>
    void Fields(V& v) {
        v("tab", tab);
    }
};

} // namespace quarnis
