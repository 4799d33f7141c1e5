#pragma once
// The change controller of the transition service: the steps of a screen change with the transition's
// hooks between them. Fades animate their second half over the new, activated screen after the old one
// was disposed; swipes animate both screens while both are loaded, before the old one is unloaded and
// the new one activated.

#include "view/transitions/IScreenTransition.h"

#include "view/screens/AScreenChangeController.h"

namespace quarnis {

class DefaultTransitionScreenChangeController : public AScreenChangeController {
public:
    using AScreenChangeController::AScreenChangeController;

    // Frames waited after the new screen is initialised; set from the chosen preset at every change.
    int LoadDelay = 2;
    // Not owned: the transition service holds the copy of the asset.
    IScreenTransition* ScreenTransition = nullptr;

    engine::Routine Run(std::string nextScreenName, ScreenParams paramList) override;
    // The base's, then the transition's clean-up, then the transition is let go.
    void Clear() override;
};

} // namespace quarnis
