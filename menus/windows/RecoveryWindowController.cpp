#include "menus/windows/RecoveryWindowController.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RecoveryWindowController, "Quarnis.RecoveryWindowController", "Quarnis", WindowControllerExtended);

void RecoveryWindowController::ShowWindow() {
    WindowControllerExtended::ShowWindow();
    const AppDataSO* app = SaveData::AppData();
    const bool registered = app != nullptr && !app->BackendClientID().empty();
    if (MultiStatePresetBehaviour* state = LoginState.Get()) state->ApplyState(registered ? LOGOUT : REGISTER);
}

} // namespace quarnis
