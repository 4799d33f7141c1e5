/*
 * Tracks the playing state, start delay and volume fade of one variation as plain numbers; Update
 * advances the delay and the fade by unscaled time, independently of each other. A positive
 * _delayLeft means waiting and a positive _fadeTime means fading, so zeroing either one cancels
 * it.
 */
#include "engine/audio/SoundGroupVariation.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_TYPE(SoundGroupVariation, "Engine.SoundGroupVariation", "Engine", ScriptBehaviour);

const std::string& SoundGroupVariation::VariationName() const { return GetSceneObject()->Name(); }

void SoundGroupVariation::Play(float volume, float pitch, float delay) {
    _delayLeft = delay > 0.0f ? delay : 0.0f;
    _playing = _delayLeft == 0.0f;
    _pitch = pitch;
    AdjustVolume(volume);
}

void SoundGroupVariation::Stop() {
    _playing = false;
    _delayLeft = 0.0f;
    _fadeTime = 0.0f;
}

void SoundGroupVariation::AdjustVolume(float volume) {
    _volume = volume;
    _fadeTime = 0.0f;
}

void SoundGroupVariation::FadeToVolume(float target, float seconds) {
    if (seconds <= 0.0f) {
        AdjustVolume(target);
        return;
    }
    // Starting from the present volume lets a fade replace a running one without a jump.
    _fadeFrom = _volume;
    _fadeTarget = target;
    _fadeTime = seconds;
    _fadeElapsed = 0.0f;
}

void SoundGroupVariation::Update() {
    if (_delayLeft > 0.0f) {
        _delayLeft -= Time::UnscaledDeltaTime();
        if (_delayLeft <= 0.0f) {
            _delayLeft = 0.0f;
            _playing = true;
        }
    }
    if (_fadeTime <= 0.0f) return;
    _fadeElapsed += Time::UnscaledDeltaTime();
    if (_fadeElapsed >= _fadeTime) {
        _volume = _fadeTarget;
        _fadeTime = 0.0f;
        return;
    }
    // A fade from 1 to 0 over 2 seconds gives 0.75 after 0.5 seconds.
    _volume = _fadeFrom + (_fadeTarget - _fadeFrom) * (_fadeElapsed / _fadeTime);
}

} // namespace engine
