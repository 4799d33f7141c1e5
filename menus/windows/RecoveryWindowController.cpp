/*
 * Chooses the account window's preset on each ShowWindow call, after the base has run: LOGOUT when
 * SignInPanel reports a link, otherwise REGISTER.
 */
#include "menus/windows/RecoveryWindowController.h"

#include "menus/windows/SignInPanel.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RecoveryWindowController, "Quarnis.RecoveryWindowController", "Quarnis", WindowControllerExtended);

void RecoveryWindowController::ShowWindow() {
    WindowControllerExtended::ShowWindow();
    if (MultiStatePresetBehaviour* state = LoginState.Get())
        state->ApplyState(SignInPanel::Linked() ? LOGOUT : REGISTER);
}

} // namespace quarnis
