/*
 * Stops scaled time and lowers music and ambient sound when the window is about to open, and
 * undoes both when it closes. The two overrides must stay paired, since each volume decrease is
 * answered by one increase.
 */
#include "runs/ui/PauseWindowController.h"

#include "persistence/audio/VolumeManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PauseWindowController, "Quarnis.PauseWindowController", "Quarnis", BaseWindowController);

void PauseWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    if (VolumeManager* volume = Service<VolumeManager>()) {
        volume->DecreaseMusic();
        volume->DecreaseAmbient();
    }
    // Scaled time stands still from here on, so movement inside the window needs unscaled time.
    engine::Time::SetTimeScale(0.0f);
}

void PauseWindowController::OnWindowClosed(bool onPreload) {
    BaseWindowController::OnWindowClosed(onPreload);
    if (VolumeManager* volume = Service<VolumeManager>()) {
        volume->IncreaseMusic();
        volume->IncreaseAmbient();
    }
    engine::Time::SetTimeScale(1.0f);
}

void PauseWindowController::CloseWindowCallback(const std::shared_ptr<WindowReturnData>& data) {
    if (data == nullptr || data->Result().IsNull()) return;
    bool confirmed = false;
    // A result that is not a bool fails the cast and goes on to the close.
    if (data->TryCastResult(confirmed) && !confirmed) return;
    CloseWindow();
}

} // namespace quarnis
