#pragma once
// One named clip of a legacy clip player (Animation.h) and where it is: time, speed and wrap mode.

#include "engine/render/AnimationClip.h"

#include <memory>
#include <string>

namespace engine {

class Animation;

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : _name(std::move(name)), _clip(std::move(clip)), _wrapMode(_clip->WrapMode()) {}

    const std::string& Name() const { return _name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    float Length() const { return _clip->Length(); }

    // Seconds into the clip; with Loop and PingPong it keeps counting past the length.
    float Time() const { return static_cast<float>(_time); }
    // A jump: the next advance poses the clip there and fires the events at that time first.
    void SetTime(float seconds) { Jump(seconds); }
    // Time over length (0 for a clip of no length).
    float NormalizedTime() const { return Length() > 0.0f ? static_cast<float>(_time / Length()) : 0.0f; }
    void SetNormalizedTime(float t) { Jump(static_cast<double>(t) * Length()); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Default takes the player's wrap mode.
    engine::WrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(engine::WrapMode mode) { _wrapMode = mode; }
    // Playing.
    bool Enabled() const { return _enabled; }

private:
    friend class Animation;

    void Jump(double seconds) {
        _time = seconds;
        _fresh = true;
        ++_generation;
    }

    std::string _name;
    std::shared_ptr<AnimationClip> _clip;
    engine::WrapMode _wrapMode;
    double _time = 0.0;
    float _speed = 1.0f;
    bool _enabled = false;
    // Its time was set (or it started) since the last advance.
    bool _fresh = false;
    // Counts the starts, stops and jumps, so an advance sees when an event handler made one.
    unsigned _generation = 0;
};

} // namespace engine
