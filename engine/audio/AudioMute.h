#pragma once
// The global mute switches of the sound effects and of the music, kept apart from the middleware and
// the mixer. Both start off and return to off when the statics are reset.

namespace engine {

class AudioMute {
public:
    static bool SoundMuted();
    static void SetSoundMuted(bool muted);
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);
};

} // namespace engine
