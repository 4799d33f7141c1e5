/*
 * Adds the overlay currencies and the opening and closing sounds to the base window's callbacks,
 * running the base's part first each time.
 */
#include "view/game/WindowControllerExtended.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowControllerExtended, "Quarnis.WindowControllerExtended", "Quarnis", BaseWindowController);

namespace {

void PlayOnce(const std::string& sound) {
    if (!sound.empty()) engine::SoundMiddleware::PlaySoundOnce(sound, 1.0f);
}

} // namespace

void WindowControllerExtended::OnWindowStateChange() {
    BaseWindowController::OnWindowStateChange();
    // Both conditions must hold: a focused window that is still opening, or an opened one without
    // the focus, leaves the hub's currencies untouched.
    if (!HasFocus() || State() != WindowState::Opened) return;
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->SetRequiredCurrencies(&CurrenciesInOverlay);
}

void WindowControllerExtended::OnWindowOpening() {
    BaseWindowController::OnWindowOpening();
    PlayOnce(OpeningSound);
}

void WindowControllerExtended::OnWindowClosing() {
    BaseWindowController::OnWindowClosing();
    PlayOnce(ClosingSound);
}

} // namespace quarnis
