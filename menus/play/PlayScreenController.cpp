#include "menus/play/PlayScreenController.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayScreenController, "Quarnis.PlayScreenController", "Quarnis", QuarnisBaseScreenController);

void PlayScreenController::OnScreenOpened() {
    QuarnisBaseScreenController::OnScreenOpened();
    engine::Log::Info("[PlayScreenController] PlayScreen shown");
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->PlayViewFocused.Dispatch();
}

} // namespace quarnis
