/*
 * Adds one service call to each of two screen hooks, after the base class has done its own part; a
 * service that is absent is skipped.
 */
#include "menus/play/PlayScreenController.h"

#include "view/hub/WindowExtensions.h"

#include "persistence/audio/VolumeManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayScreenController, "Quarnis.PlayScreenController", "Quarnis", QuarnisBaseScreenController);

void PlayScreenController::OnScreenOpened() {
    QuarnisBaseScreenController::OnScreenOpened();
    engine::Log::Info("[PlayScreenController] PlayScreen shown");
    // Dispatched after the base step, so listeners run when the base class has already handled the
    // opening.
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->PlayViewFocused.Dispatch();
}

void PlayScreenController::OnScreenReady() {
    QuarnisBaseScreenController::OnScreenReady();
    if (VolumeManager* volume = Service<VolumeManager>()) volume->EnableMenuMusic();
}

} // namespace quarnis
