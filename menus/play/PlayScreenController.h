#pragma once
// The play screen's controller: it shows the main navigation, tells the UI hub each time the screen is
// shown (PlayViewFocused, which the screen's popups and features listen to), and starts the menu music
// once the screen is ready.

#include "view/game/QuarnisBaseScreenController.h"

namespace quarnis {

class PlayScreenController : public QuarnisBaseScreenController {
public:
    PlayScreenController() { ShowNavigation = true; }

    void OnScreenOpened() override;
    void OnScreenReady() override;

    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
    }
};

} // namespace quarnis
