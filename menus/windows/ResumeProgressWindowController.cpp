/*
 * Hooks the confirm and close buttons after the base has shown the window and unhooks them after
 * it has hidden it. Each button closes the window with a bool, which ResumeProgressPopup reads as
 * the answer.
 */
#include "menus/windows/ResumeProgressWindowController.h"

#include "view/backend/BackendWindowButtons.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ResumeProgressWindowController, "Quarnis.ResumeProgressWindowController", "Quarnis",
                     WindowControllerExtended);

void ResumeProgressWindowController::ShowWindow() {
    WindowControllerExtended::ShowWindow();
    Listen(true);
}

void ResumeProgressWindowController::HideWindow() {
    WindowControllerExtended::HideWindow();
    Listen(false);
}

// Adding and removing bind the same object and methods, so that a removal names the listener that
// was added.
void ResumeProgressWindowController::Listen(bool listen) {
    using Listener = engine::PersistentEvent::Listener;
    BackendWindowButtons::Listen(ConfirmButton, Listener::Bind(this, &ResumeProgressWindowController::Resume), listen);
    BackendWindowButtons::Listen(CloseButton, Listener::Bind(this, &ResumeProgressWindowController::Decline), listen);
}

} // namespace quarnis
