/*
 * Shows the saved music and sound settings on two toggles and passes each switch on to three
 * places: the app save data, the mute switches and the volume manager. ShowWindow sets the toggles
 * first and hooks the listeners afterwards; HideWindow unhooks them. Two further buttons open
 * pages outside the game, and the close button closes the window without a result.
 */
#include "menus/windows/SettingsWindowController.h"

#include "view/backend/BackendWindowButtons.h"

#include "persistence/audio/AudioMixerTarget.h"
#include "persistence/audio/VolumeManager.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/AudioMute.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SettingsWindowController, "Quarnis.SettingsWindowController", "Quarnis", WindowControllerExtended);

namespace {

// A switch is one request only: the mixer follows at once, the save at the end of the frame.
void ApplyVolume(AudioMixerTarget target, bool status) {
    // Without the volume manager this step is skipped, while the saved setting and the mute switch
    // still follow the toggle.
    if (VolumeManager* volume = Service<VolumeManager>()) volume->SetVolume(target, status);
}

} // namespace

void SettingsWindowController::ShowWindow() {
    WindowControllerExtended::ShowWindow();
    const AppDataSO* app = SaveData::AppData();
    // Set before listening: showing changes nothing.
    if (ToggleButton* music = _musicToggle.Get()) music->SetCurrentStatus(app != nullptr && app->MusicOn());
    // Without app data both toggles show off.
    if (ToggleButton* sound = _soundToggle.Get()) sound->SetCurrentStatus(app != nullptr && app->SoundOn());
    Listen(true);
}

void SettingsWindowController::HideWindow() {
    WindowControllerExtended::HideWindow();
    Listen(false);
}

void SettingsWindowController::Listen(bool listen) {
    using Listener = engine::PersistentEvent::Listener;
    BackendWindowButtons::Listen(CloseButton, Listener::Bind(this, &SettingsWindowController::CloseClicked), listen);
    BackendWindowButtons::Listen(SocialButton, Listener::Bind(this, &SettingsWindowController::OpenSocialPage), listen);
    BackendWindowButtons::Listen(CompanyButton, Listener::Bind(this, &SettingsWindowController::OpenCompanyPage),
                                 listen);
    using Handler = base::signals::Signal<bool>::Callback;
    const auto hook = [listen](const engine::Ref<ToggleButton>& toggle, const Handler& handler) {
        ToggleButton* button = toggle.Get();
        if (button == nullptr) return;
        // Removing first in both directions keeps at most one hook per toggle: two Listen(true)
        // calls in a row still run the handler once per switch.
        button->OnStatusChanged.RemoveListener(handler);
        if (listen) button->OnStatusChanged.AddListener(handler);
    };
    hook(_musicToggle, Handler::Bind(this, &SettingsWindowController::OnMusicChanged));
    hook(_soundToggle, Handler::Bind(this, &SettingsWindowController::OnSoundChanged));
}

void SettingsWindowController::OnMusicChanged(bool status) {
    if (AppDataSO* app = SaveData::AppData()) app->SetMusicOn(status);
    // The mute flag is the inverse of the toggle: status true means music on, so muted becomes
    // false. This also happens without app data; the choice is then just not stored.
    engine::AudioMute::SetMusicMuted(!status);
    ApplyVolume(AudioMixerTarget::MusicVolume, status);
}

// Takes the same three steps as OnMusicChanged but with its own saved flag, mute switch and mixer
// target, so neither toggle changes the other.
void SettingsWindowController::OnSoundChanged(bool status) {
    if (AppDataSO* app = SaveData::AppData()) app->SetSoundOn(status);
    engine::AudioMute::SetSoundMuted(!status);
    ApplyVolume(AudioMixerTarget::SoundEffectVolume, status);
}

// Measures the time that passes across the app link call. A gap of 0.4 seconds, or of exactly 1,
// goes on to the web address; a gap of 3 seconds does not.
void SettingsWindowController::OpenSocialPage() {
    const float before = engine::Time::TimeSinceStart();
    engine::Application::OpenURL(SocialAppLink);
    // A device that opened the app link leaves the game for a while; one that could not stays here.
    if (engine::Time::TimeSinceStart() - before <= 1.0f) engine::Application::OpenURL(SocialWebAddress);
}

void SettingsWindowController::OpenCompanyPage() { engine::Application::OpenURL(CompanyWebAddress); }

} // namespace quarnis
