#pragma once
// The plain screen change: load the new screen while the old one stays shown (or after it is gone,
// with WaitForUnloadBeforeLoad), wait LoadDelay frames, then swap them in one frame. A change to
// the active screen reloads it in place.

#include "view/screens/AScreenChangeController.h"

namespace quarnis {

class DefaultScreenChangeController : public AScreenChangeController {
public:
    using AScreenChangeController::AScreenChangeController;

    // Used up by the change; set again each time the controller is chosen.
    int LoadDelay = 2;

    engine::Routine Run(std::string nextScreenName, ScreenParams paramList) override;
};

} // namespace quarnis
