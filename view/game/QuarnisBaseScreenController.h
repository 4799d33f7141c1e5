#pragma once
// The base of the game's screen controllers: whether the screen shows the main-menu navigation bar,
// and the currencies the overlay shows while the screen has the focus.

#include "view/screens/BaseScreenController.h"

#include "economy/records/ACurrencyOverlay.h"

namespace quarnis {

class QuarnisBaseScreenController : public BaseScreenController {
public:
    // Designer settings.
    bool ShowNavigation = false;
    ACurrencyOverlay::Currencies OverlayCurrencies;

    void OnScreenFocusChange(bool hasFocus) override;

    template <class V>
    void Fields(V& v) {
        BaseScreenController::Fields(v);
        v("ShowNavigation", ShowNavigation);
        v("OverlayCurrencies", OverlayCurrencies);
    }
};

} // namespace quarnis
