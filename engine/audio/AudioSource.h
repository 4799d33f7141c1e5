#pragma once
// An audio source: its volume and pitch, kept as set. It plays nothing yet; the values are there for
// the code that animates them.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }

    template <class V>
    void Fields(V& v) {
        v("volume", _volume);
        v("pitch", _pitch);
    }

private:
    float _volume = 1.0f;
    float _pitch = 1.0f;
};

} // namespace engine
