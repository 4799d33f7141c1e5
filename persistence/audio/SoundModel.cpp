/*
 * Keeps one process-wide reference to the SoundModel that woke last, and passes the sound and
 * music switches on to the engine's mute flags.
 */
#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/AudioMute.h"
#include "engine/core/Statics.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SoundModel, "Quarnis.SoundModel", "Quarnis", engine::ScriptBehaviour);

namespace {

// Created on first use and never deleted; the callback registered with Statics empties the
// reference but leaves the object in place for later calls.
engine::Ref<SoundModel>& Last() {
    static auto* last = [] {
        auto* made = new engine::Ref<SoundModel>();
        engine::Statics::Register("quarnis.SoundModel", [made] { *made = engine::Ref<SoundModel>(); });
        return made;
    }();
    return *last;
}

} // namespace

SoundModel* SoundModel::Instance() { return Last().Get(); }

void SoundModel::Awake() { Last() = engine::Ref<SoundModel>(this); }

// The flag is inverted: on = true sets muted to false.
void SoundModel::SetIsSoundEnabled(bool on) { engine::AudioMute::SetSoundMuted(!on); }

void SoundModel::SetIsMusicEnabled(bool on) { engine::AudioMute::SetMusicMuted(!on); }

} // namespace quarnis
