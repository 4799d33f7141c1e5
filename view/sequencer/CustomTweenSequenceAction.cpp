/*
 * Starts a subclass's tween once the delay is over and completes the action when the tween reports
 * its end. Update only waits and starts; it does not advance the tween. Natural completion goes
 * through HandleCompleted, while Complete finishes the tween itself.
 */
#include "view/sequencer/CustomTweenSequenceAction.h"

namespace quarnis {

CustomTweenSequenceAction::~CustomTweenSequenceAction() { Unhook(); }

void CustomTweenSequenceAction::Unhook() {
    if (Tween) Tween.OnComplete(nullptr);
}

void CustomTweenSequenceAction::StartAnimation() {
    platform::tween::Tween tween;
    if (!TryGetAnimation(tween) || !tween) {
        // Without an animation the action completes here and Tween stays empty, so Play returns
        // without raising OnPlay.
        HandleCompleted();
        return;
    }
    Tween = tween;
    // The tween does not receive the scaled delta, so it is given the combined scale: parent 2 and
    // local 0.5 give 1.
    Tween.SetTimeScale(TimeScale());
    // The handler captures a bare this, which is why the destructor unhooks it.
    Tween.OnComplete([this] { HandleCompleted(); });
    Tween.Play();
}

void CustomTweenSequenceAction::HandleCompleted() {
    const auto keep = weak_from_this().lock();
    Unhook();
    HandleActionCompleted();
    SetAsComplete();
}

void CustomTweenSequenceAction::Update(float parentDeltaTime) {
    DeltaTime = LocalDelta(parentDeltaTime);
    if (ConsumeDelay(DeltaTime)) return;
    if (!IsPlaying() && !IsPaused() && !IsCompleted()) Play();
}

void CustomTweenSequenceAction::Play() {
    if (Tween) {
        Tween.Play();
    } else {
        StartAnimation();
    }
    if (!Tween) return;
    ASequenceAction::Play();
}

void CustomTweenSequenceAction::Pause() {
    if (Tween) Tween.Pause();
    ASequenceAction::Pause();
}

void CustomTweenSequenceAction::Complete(bool withCallbacks) {
    if (IsCompleted()) return;
    const auto keep = weak_from_this().lock();
    if (!Tween) StartAnimation();
    if (Tween) {
        platform::tween::Tween tween = Tween;
        // Unhooked first so that the tween's completion cannot run HandleCompleted as well and
        // call HandleActionCompleted twice.
        Unhook();
        tween.Complete(withCallbacks);
        HandleActionCompleted();
    }
    // StartAnimation has already completed the action if there was no animation, and OnComplete
    // must not be raised again.
    if (!IsCompleted()) SetAsComplete();
}

void CustomTweenSequenceAction::Kill(bool complete) {
    if (!IsCompleted() && Tween) {
        platform::tween::Tween tween = Tween;
        // When completing, the hook stays so that a completion raised by the tween still reaches
        // HandleCompleted.
        if (!complete) Unhook();
        tween.Kill(complete);
    }
    Tween = {};
    ASequenceAction::Kill(complete);
}

bool CustomTweenSequenceAction::Reset(float delay, bool completeActiveTween, bool withCallbacks) {
    const bool result = ASequenceAction::Reset(delay, completeActiveTween, withCallbacks);
    Unhook();
    Tween = {};
    return result;
}

void CustomTweenSequenceAction::DisposeActionOnReset() {
    Unhook();
    if (Tween) Tween.Kill(false);
    Tween = {};
}

void CustomTweenSequenceAction::OnTimeScaleChanged() {
    if (Tween) Tween.SetTimeScale(TimeScale());
}

} // namespace quarnis
