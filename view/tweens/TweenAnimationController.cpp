/*
 * Turns the segment list and settings into one library sequence and drives it through the handle
 * `_sequence`. The engine's life moments go through DoPlayAction and DoStopAction, which call the
 * same public methods other code can call. Play replaces the sequence by way of Kill and Build;
 * the other controls act on whatever the handle refers to. The library may already have ended that
 * sequence, so the state queries ask IsActive first.
 */
#include "view/tweens/TweenAnimationController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/OutOfRange.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TweenAnimationController, "Vanto.Tweens.TweenAnimationController", "Vanto",
                     engine::ScriptBehaviour);

// Only stores the choices; a moment that has already passed is not run again.
void TweenAnimationController::SetMoments(PlayAction onCreated, PlayAction onStarted, PlayAction onEnabled,
                                          StopAction onDisabled, StopAction onDestroyed) {
    _OnCreated = onCreated;
    _OnStarted = onStarted;
    _OnEnabled = onEnabled;
    _OnDisabled = onDisabled;
    _OnDestroyed = onDestroyed;
}

platform::tween::Sequence TweenAnimationController::Build() {
    // The settings are checked before anything is made, so a refused one leaves nothing behind.
    const auto update = CheckedEnum(_UpdateTime, platform::tween::kUpdateKindCount, "_UpdateTime");
    const auto loopType = CheckedEnum(_LoopType, platform::tween::kLoopTypeCount, "_LoopType");
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    try {
        sequence.SetUpdate(update, _IgnoreEngineTimeScale);
        sequence.SetTarget(this);
        for (const auto& segment : _Sequence) {
            if (segment) segment->AddToSequence(sequence);
        }
        sequence.SetLoops(_Loops, loopType);
        sequence.SetTimeScale(_TimeScale);
    } catch (...) {
        sequence.Kill();
        throw;
    }
    return sequence;
}

void TweenAnimationController::Play() {
    // Kill comes first and clears the handle, so if Build throws, the handle is empty rather than
    // still on the old sequence.
    Kill();
    _sequence = Build();
    _sequence.Play();
}

void TweenAnimationController::Kill() {
    _sequence.Kill();
    _sequence = {};
}

void TweenAnimationController::Resume() { _sequence.Play(); }
void TweenAnimationController::Pause() { _sequence.Pause(); }
void TweenAnimationController::Rewind() { _sequence.Rewind(true); }

bool TweenAnimationController::IsPlaying() const { return _sequence.IsActive() && _sequence.IsPlaying(); }

bool TweenAnimationController::IsPaused() const {
    // A sequence that is complete or not yet initialized is not playing either, but neither counts
    // as paused.
    return _sequence.IsActive() && _sequence.IsInitialized() && !_sequence.IsPlaying() && !_sequence.IsComplete();
}

bool TweenAnimationController::IsInitialized() const { return _sequence.IsActive() && _sequence.IsInitialized(); }

void TweenAnimationController::DoPlayAction(PlayAction action) {
    switch (action) {
    case PlayAction::None: return;
    case PlayAction::PlayOrResume:
        // An active sequence goes on with the settings and segments it was built from; changes
        // made since then take effect only when Play builds a new one.
        if (_sequence.IsActive()) {
            Resume();
        } else {
            Play();
        }
        return;
    case PlayAction::PlayOrRestart: Play(); return;
    }
    ThrowOutOfRange("action");
}

void TweenAnimationController::DoStopAction(StopAction action) {
    switch (action) {
    case StopAction::None: return;
    case StopAction::Rewind: Rewind(); return;
    case StopAction::Pause: Pause(); return;
    case StopAction::RewindAndPause:
        Rewind();
        Pause();
        return;
    case StopAction::Kill: Kill(); return;
    }
    ThrowOutOfRange("action");
}

} // namespace quarnis
