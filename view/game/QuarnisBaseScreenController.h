#pragma once
// The base of the game's screen controllers: whether the screen shows the main-menu navigation bar,
// and the currencies the overlay shows while the screen has the focus.

#include "view/screens/BaseScreenController.h"

#include "view/hub/ACurrencyOverlay.h"

namespace quarnis {

class QuarnisBaseScreenController : public BaseScreenController {
public:
    // Designer settings.
    bool ShowNavigation = false;
    ACurrencyOverlay::Currencies OverlayCurrencies;

    // Both also have the hub's navigation bar highlight this screen's button.
    void OnScreenFocusChange(bool hasFocus) override;
    void OnScreenOpened() override;

    template <class V>
    void Fields(V& v) {
        BaseScreenController::Fields(v);
        v("ShowNavigation", ShowNavigation);
        v("OverlayCurrencies", OverlayCurrencies);
    }
};

} // namespace quarnis
