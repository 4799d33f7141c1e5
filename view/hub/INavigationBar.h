#pragma once
// The main-menu navigation bar as the UI hub sees it: its buttons by screen and the highlight of the
// current screen's button. The bar of the menus implements it on its view component, which the hub
// slides in and out and shows and hides as a view tree.

#include "view/hub/INavigationButton.h"

#include "view/game/ScreenIDs.h"

namespace quarnis {

class INavigationBar {
public:
    virtual ~INavigationBar() = default;
    // The bar's button for the screen, or none.
    virtual INavigationButton* GetRecordForScreen(ScreenID screen) = 0;
    // Highlights the current screen's button.
    virtual void UpdateSelection() = 0;
};

} // namespace quarnis
