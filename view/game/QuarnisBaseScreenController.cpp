/*
 * Tells the UI hub, when a screen opens or gains the focus, to refresh its navigation buttons, and
 * on focus also hands it the screen's currencies.
 */
#include "view/game/QuarnisBaseScreenController.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisBaseScreenController, "Quarnis.QuarnisBaseScreenController", "Quarnis",
                     BaseScreenController);

void QuarnisBaseScreenController::OnScreenFocusChange(bool hasFocus) {
    BaseScreenController::OnScreenFocusChange(hasFocus);
    // Losing the focus leaves the hub's currencies as they are; they stay until another caller
    // sets them.
    if (!hasFocus) return;
    if (WindowExtensions* hub = Service<WindowExtensions>()) {
        hub->SetRequiredCurrencies(&OverlayCurrencies);
        hub->UpdateNavigationButtons();
    }
}

void QuarnisBaseScreenController::OnScreenOpened() {
    BaseScreenController::OnScreenOpened();
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->UpdateNavigationButtons();
}

} // namespace quarnis
