#pragma once
// A designer-built animation on a scene object: its list of segments becomes one tween sequence, which
// it plays, pauses, rewinds or kills at fixed moments of its life (created, first started, enabled,
// disabled, destroyed) or when called. The sequence belongs to the tween library; the controller only
// refers to it, answers from the library's view of it, and is its target, so the library ends it when
// the controller goes.

#include "base/runtime/EnumReflection.h"
#include "engine/core/ScriptBehaviour.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UpdateKind.h"
#include "view/tweens/ITweenSequenceSegment.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class TweenAnimationController : public engine::ScriptBehaviour {
public:
    enum class PlayAction {
        None = 0,
        PlayOrResume = 1,
        PlayOrRestart = 2,
    };
    PLATFORM_REFLECT_NESTED_ENUM(PlayAction, None, PlayOrResume, PlayOrRestart);

    enum class StopAction {
        None = 0,
        Rewind = 1,
        Pause = 2,
        RewindAndPause = 3,
        Kill = 4,
    };
    PLATFORM_REFLECT_NESTED_ENUM(StopAction, None, Rewind, Pause, RewindAndPause, Kill);

    TweenAnimationController() = default;

    // Kills the current sequence, builds a new one and plays it. A build that fails leaves no sequence.
    void Play();
    // Kills the current sequence without completing it and forgets it.
    void Kill();
    // Play or pause the current sequence; nothing without one.
    void Resume();
    void Pause();
    // Back to the start, delays included; the library leaves it paused there.
    void Rewind();

    bool IsLoopSequence() const { return _Loops != 0; }
    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsInitialized() const;
    // The current sequence (inactive when there is none, or the library has ended it).
    const platform::tween::Sequence& CurrentSequence() const { return _sequence; }

    std::vector<std::shared_ptr<ITweenSequenceSegment>>& Segments() { return _Sequence; }
    void SetLoops(int loops, platform::tween::LoopType type) {
        _Loops = loops;
        _LoopType = type;
    }
    void SetTimeScale(float scale) { _TimeScale = scale; }
    void SetUpdate(platform::tween::UpdateKind kind, bool ignoreEngineTimeScale) {
        _UpdateTime = kind;
        _IgnoreEngineTimeScale = ignoreEngineTimeScale;
    }
    void SetMoments(PlayAction onCreated, PlayAction onStarted, PlayAction onEnabled, StopAction onDisabled,
                    StopAction onDestroyed);

    // Each raises std::out_of_range for a value outside its list (parameter "action").
    void DoPlayAction(PlayAction action);
    void DoStopAction(StopAction action);

    template <class V>
    void Fields(V& v) {
        v("_Description", _Description);
        v("_Loops", _Loops);
        v("_LoopType", _LoopType);
        v("_TimeScale", _TimeScale);
        v("_IgnoreEngineTimeScale", _IgnoreEngineTimeScale);
        v("_UpdateTime", _UpdateTime);
        v("_OnCreated", _OnCreated);
        v("_OnStarted", _OnStarted);
        v("_OnEnabled", _OnEnabled);
        v("_OnDisabled", _OnDisabled);
        v("_OnDestroyed", _OnDestroyed);
        v("_Sequence", _Sequence);
    }

protected:
    void Awake() override { DoPlayAction(_OnCreated); }
    void Start() override { DoPlayAction(_OnStarted); }
    void OnEnable() override { DoPlayAction(_OnEnabled); }
    void OnDisable() override { DoStopAction(_OnDisabled); }
    void OnDestroy() override { DoStopAction(_OnDestroyed); }

private:
    platform::tween::Sequence Build();

    std::string _Description;
    int _Loops = -1;
    platform::tween::LoopType _LoopType = platform::tween::LoopType::Restart;
    float _TimeScale = 1.0f;
    bool _IgnoreEngineTimeScale = false;
    platform::tween::UpdateKind _UpdateTime = platform::tween::UpdateKind::Normal;
    PlayAction _OnCreated = PlayAction::None;
    PlayAction _OnStarted = PlayAction::None;
    PlayAction _OnEnabled = PlayAction::None;
    StopAction _OnDisabled = StopAction::None;
    StopAction _OnDestroyed = StopAction::None;
    std::vector<std::shared_ptr<ITweenSequenceSegment>> _Sequence;

    platform::tween::Sequence _sequence;
};

} // namespace quarnis
