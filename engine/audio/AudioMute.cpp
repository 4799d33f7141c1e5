/*
 * Holds both mute flags in one process-wide object, created on first use, which the getters and
 * setters reach through Muted().
 */
#include "engine/audio/AudioMute.h"

#include "engine/core/Statics.h"

namespace engine {

namespace {

struct Flags {
    bool sound = false;
    bool music = false;
};

Flags& Muted() {
    static auto* flags = [] {
        auto* made = new Flags();
        // The reset writes through the same pointer, so references from Muted() stay valid.
        Statics::Register("engine.AudioMute", [made] { *made = Flags{}; });
        return made;
    }();
    return *flags;
}

} // namespace

bool AudioMute::SoundMuted() { return Muted().sound; }
void AudioMute::SetSoundMuted(bool muted) { Muted().sound = muted; }
bool AudioMute::MusicMuted() { return Muted().music; }
void AudioMute::SetMusicMuted(bool muted) { Muted().music = muted; }

} // namespace engine
