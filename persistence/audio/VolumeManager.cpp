/*
 * Drives two separate levels of loudness: mixer parameters in decibels for whole buses, and
 * per-channel fades on the playing variation. The public music calls go through Enable, Disable or
 * StartFade, and StartFade runs the Fade routine that does the timed work. A channel's sound, fade
 * handle and stopPending flag are shared between these calls and the routine, so they have to
 * change together. Enable must have started a sound before a fade can run on that channel.
 */
#include "persistence/audio/VolumeManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/IGameModeService.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/routines/Waits.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(VolumeManager, "Quarnis.VolumeManager", "Quarnis", engine::ScriptBehaviour);

namespace {

constexpr float OnDecibels = 0.0f;
constexpr float OffDecibels = -80.0f;

// Gives null for a value outside the enum, which SetVolume takes as nothing to do.
const char* ParameterOf(AudioMixerTarget target) {
    switch (target) {
    case AudioMixerTarget::MasterVolume: return "MasterVolumedB";
    case AudioMixerTarget::MusicVolume: return "MusicVolumedB";
    case AudioMixerTarget::SoundEffectVolume: return "SoundEffectVolumedB";
    }
    return nullptr;
}

// Takes a pointer to the member so the name is read from the current model at each call; without a
// model the name is empty.
std::string MusicName(std::string SoundModel::*role) {
    SoundModel* model = SoundModel::Instance();
    return model ? model->*role : std::string();
}

} // namespace

// Checks three steps: a sound was started, its variation still exists, and it is playing. A sound
// that ended by itself therefore leaves the channel free for Enable.
bool VolumeManager::MusicChannel::Plays() const {
    const engine::SoundGroupVariation* variation = sound ? sound->ActingVariation.Get() : nullptr;
    return variation && variation->IsPlaying();
}

void VolumeManager::Awake() {
    AService<VolumeManager>::Awake();
    // Both buses go to -80 dB first, so they stay silent when there is no app data to read. With
    // music switched on in the settings, its parameter goes from -80 to 0 within this call.
    SetVolume(AudioMixerTarget::MusicVolume, false);
    SetVolume(AudioMixerTarget::SoundEffectVolume, false);
    const AppDataSO* appData = SaveData::AppData();
    if (!appData) return;
    SetVolume(AudioMixerTarget::MusicVolume, appData->MusicOn());
    SetVolume(AudioMixerTarget::SoundEffectVolume, appData->SoundOn());
}

void VolumeManager::SetVolume(AudioMixerTarget target, bool enabled) {
    const char* parameter = ParameterOf(target);
    engine::AudioMixer* mixer = _masterMixer.Get();
    if (parameter && mixer) mixer->SetFloat(parameter, enabled ? OnDecibels : OffDecibels);
}

void VolumeManager::EnableMenuMusic() { Enable(menusound, MusicName(&SoundModel::MenuMusic)); }
void VolumeManager::DisableMenuMusic() { Disable(menusound); }
void VolumeManager::EnableAmbientMusic() { Enable(ambientsound, CurrentAmbientMusic()); }
void VolumeManager::DisableAmbientMusic() { Disable(ambientsound); }
void VolumeManager::EnableBossMusic() { Enable(bossSound, MusicName(&SoundModel::BossMusic)); }
void VolumeManager::DisableBossMusic() { Disable(bossSound); }

// Dips only what is playing; the fade runs from 0.5 to 1.0 again in IncreaseAmbient, so the two
// are meant as a pair.
void VolumeManager::DecreaseAmbient() {
    if (ambientsound.Plays()) StartFade(ambientsound, 1.0f, 0.5f, false);
}
void VolumeManager::IncreaseAmbient() {
    if (ambientsound.Plays()) StartFade(ambientsound, 0.5f, 1.0f, false);
}
void VolumeManager::DecreaseMusic() {
    if (bossSound.Plays()) StartFade(bossSound, 1.0f, 0.5f, false);
}
void VolumeManager::IncreaseMusic() {
    if (bossSound.Plays()) StartFade(bossSound, 0.5f, 1.0f, false);
}

void VolumeManager::Enable(MusicChannel& channel, const std::string& group) {
    if (channel.Plays()) {
        // Still playing while a disable waits to stop it: the stop is called off and it fades in again.
        if (channel.stopPending) StartFade(channel, 0.0f, 1.0f, false);
        // Music already playing is left as it is, including its current volume, and the requested
        // group is not compared with the playing one.
        return;
    }
    std::optional<engine::PlaySoundResult> played = engine::SoundMiddleware::PlaySound(group);
    if (!played) return;
    // Stored before StartFade because Fade reads channel.sound without checking it. A failed play
    // returns earlier and leaves the channel's old state alone.
    channel.sound = played;
    StartFade(channel, 0.0f, 1.0f, false);
}

void VolumeManager::Disable(MusicChannel& channel) {
    if (channel.Plays()) StartFade(channel, 0.5f, 0.0f, true);
}

// The old routine is stopped first, or it could wake later and stop music that has just been
// enabled. The latest call also decides stopPending: an enable 0.4 s into a disable sets it to
// false and starts a new full second.
void VolumeManager::StartFade(MusicChannel& channel, float from, float to, bool stop) {
    if (channel.fade) StopRoutine(channel.fade);
    channel.fade = {};
    channel.stopPending = stop;
    channel.fade = StartRoutine(Fade(channel, from, to, stop));
}

// Holds the channel by reference across the wait, which works because the channels are members of
// this manager. Callers must make sure channel.sound has a value.
engine::Routine VolumeManager::Fade(MusicChannel& channel, float from, float to, bool stop) {
    if (engine::SoundGroupVariation* variation = channel.sound->ActingVariation.Get()) {
        variation->AdjustVolume(from);
        variation->FadeToVolume(to, FadeSeconds);
    }
    const engine::Seconds wait{FadeSeconds};
    co_await wait;
    // The wait is over, so the handle is cleared to keep a later StartFade from stopping a
    // finished routine.
    channel.stopPending = false;
    channel.fade = {};
    if (!stop) co_return;
    // Fetched again after the wait, since the variation may have gone during that second.
    if (engine::SoundGroupVariation* variation = channel.sound->ActingVariation.Get()) variation->Stop();
}

// Read at each enable, so a world change is picked up by the next EnableAmbientMusic; with no
// service or no world the name is empty.
std::string VolumeManager::CurrentAmbientMusic() const {
    IGameModeService* worlds = Service<IGameModeService>();
    IGameWorld* world = worlds ? worlds->CurrentWorld() : nullptr;
    return world ? world->AmbientMusic() : std::string();
}

} // namespace quarnis
