#pragma once
// The mixer buses the volume service switches.

namespace quarnis {

enum class AudioMixerTarget { MasterVolume = 0, MusicVolume = 1, SoundEffectVolume = 2 };

} // namespace quarnis
