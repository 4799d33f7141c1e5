#pragma once
// A handle to a tween or sequence of the library (Tweens.h makes them). It never owns the tween: the
// library does, and kills it when it completes (unless auto-kill is off) or when asked. A handle to a
// killed tween reads as inactive: its settings and controls do nothing and its queries answer false
// or 0. Handles are cheap to copy and compare equal when they name the same tween.
//
// A tween held in a sequence is driven by that sequence: its controls do nothing, and its delay and
// loops cannot change any more (std::logic_error); its ease and callbacks still can.
// Settings that take seconds or a scale refuse negative or non-finite values (std::invalid_argument).

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/UpdateKind.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace platform::tween {

namespace detail {
struct Record;
}

using TweenCallback = std::function<void()>;
// A custom ease: the eased fraction after `elapsed` of `duration` seconds.
using EaseFunction = std::function<float(float elapsed, float duration)>;

class Tween {
public:
    Tween() = default;

    // Alive: made and not killed yet.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween&, const Tween&) = default;

    // Settings; each returns the handle, so they chain.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // A back ease's overshoot, or a flash ease's flash count.
    Tween& SetEase(Ease ease, float overshoot);
    // An elastic ease's amplitude and period, or a flash ease's count and power.
    Tween& SetEase(Ease ease, float amplitudeOrOvershoot, float period);
    Tween& SetEase(EaseFunction ease);
    // Loops below 0 are endless (-1); 0 counts as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetTimeScale(float scale);
    Tween& SetUpdate(UpdateKind kind, bool independentOfTimeScale = false);
    Tween& SetUpdate(bool independentOfTimeScale);
    Tween& SetAutoKill(bool autoKill);
    // The engine object the tween belongs to, for the controls by target; once it is destroyed the
    // tween is killed before it touches it again.
    Tween& SetTarget(const engine::Object* target);
    Tween& SetId(long long id);
    Tween& SetId(std::string id);
    // Rounds the values set to whole numbers.
    Tween& SetSnapping(bool snapping);

    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    // At the end of every loop.
    Tween& OnStepComplete(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);
    // On arriving back at the start (playing backwards, rewound, or completed while going back).
    Tween& OnRewind(TweenCallback callback);

    // Controls (the rules are in TweenControl.h).
    void Play();
    void Pause();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    void Goto(float position, bool andPlay = false);
    void PlayBackwards(float delay = 0.0f);
    void PlayForward();
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);

    // Queries.
    bool IsPlaying() const;
    // Its start values have been read (its delay is over).
    bool IsInitialized() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds since its start, delay excluded, all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (+infinity when endless).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    // The target set, or nullptr (also once destroyed).
    engine::Object* Target() const;

protected:
    friend class Sequence;
    friend class Tweens;
    explicit Tween(const detail::Record& record);
    // The record while the tween is alive.
    detail::Record* Find() const;
    // The record while alive and at the top level (not in a sequence).
    detail::Record* FindTopLevel() const;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace platform::tween
