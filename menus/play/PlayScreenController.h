#pragma once
// The play screen's controller. The chapter carousel and the run start come with the menus; today it
// shows the main navigation, logs that the screen was opened and tells the UI hub (PlayViewFocused).

#include "view/game/QuarnisBaseScreenController.h"

namespace quarnis {

class PlayScreenController : public QuarnisBaseScreenController {
public:
    PlayScreenController() { ShowNavigation = true; }

    void OnScreenOpened() override;

    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
    }
};

} // namespace quarnis
