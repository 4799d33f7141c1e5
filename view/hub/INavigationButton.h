#pragma once
// One button of the main-menu navigation bar, as the UI hub sees it. The bar's button component of the
// menus implements it.

namespace quarnis {

class INavigationButton {
public:
    virtual ~INavigationButton() = default;
    // Shows or hides the lock overlay; a locked button is not interactable.
    virtual void SetButtonLockedOverlayActive(bool active) = 0;
};

} // namespace quarnis
