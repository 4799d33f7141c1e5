#pragma once
// One variation of a sound group: a component on a child object of the group, known by that object's
// name. Once played (after its delay, in unscaled time) it plays until stopped; its volume can be set at once or faded
// to a target over a time (unscaled, so a paused game still fades its music). A new fade replaces a running one.

#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace engine {

class SoundGroupVariation : public ScriptBehaviour {
public:
    SoundGroupVariation() = default;

    // The name of its scene object.
    const std::string& VariationName() const;
    bool IsPlaying() const { return _playing; }
    // Played with a delay that has not run out yet.
    bool IsWaitingToPlay() const { return _delayLeft > 0.0f; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    bool IsFading() const { return _fadeTime > 0.0f; }

    // Starts (or restarts) it at that volume and pitch once `delay` seconds of unscaled time have passed
    // (at once for 0 or less); a running fade ends.
    void Play(float volume, float pitch, float delay = 0.0f);
    // Also cancels a play still waiting out its delay.
    void Stop();
    // Sets the volume at once; a running fade ends.
    void AdjustVolume(float volume);
    // Reaches target after `seconds` of unscaled time; at once for a time of 0 or less.
    void FadeToVolume(float target, float seconds);

    // The pitch the group gives it when a play names none.
    float DefaultPitch() const { return _defaultPitch; }

    template <class V>
    void Fields(V& v) {
        v("pitch", _defaultPitch);
    }

protected:
    void Update() override;

private:
    float _defaultPitch = 1.0f;
    bool _playing = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _delayLeft = 0.0f;
    float _fadeFrom = 0.0f;
    float _fadeTarget = 0.0f;
    float _fadeTime = 0.0f;
    float _fadeElapsed = 0.0f;
};

} // namespace engine
