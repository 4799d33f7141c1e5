/*
 * Ties one tween to the life of a sequence action. Take hooks the tween's completion and pauses
 * it, Update uses up the delay and then calls Play, and the tween's callback reaches SetAsComplete
 * through HandleCompleted. The hook captures this, so the paths that let go of a tween without
 * completing it detach the hook first.
 */
#include "view/sequencer/TweenSequenceAction.h"

#include <stdexcept>

namespace quarnis {

TweenSequenceAction::TweenSequenceAction(platform::tween::Tween tween, float delay) {
    Take(tween);
    SetDelay(delay);
}

TweenSequenceAction::~TweenSequenceAction() { Unhook(); }

void TweenSequenceAction::Take(platform::tween::Tween tween) {
    if (!tween) throw std::invalid_argument("[TweenSequenceAction] tween is null");
    // A tween dropped earlier may still run on (a disposed action does not stop it); it must not
    // complete the re-armed action.
    if (Tween && !(Tween == tween)) Unhook();
    Tween = tween;
    // The callback keeps its own copy of the tween, so HandleCompleted can tell a replaced tween
    // from the current one.
    Tween.OnComplete([this, tween] { HandleCompleted(tween); });
    Tween.Pause();
}

void TweenSequenceAction::Unhook() {
    if (Tween) Tween.OnComplete(nullptr);
}

void TweenSequenceAction::HandleCompleted(const platform::tween::Tween& finished) {
    // finished refers to the copy held inside the callback that Unhook replaces, so it must not be
    // read after that call.
    if (!(finished == Tween)) return;
    Unhook();
    HandleTweenCompleted();
    SetAsComplete();
}

void TweenSequenceAction::Update(float parentDeltaTime) {
    if (IsPlaying() || IsPaused() || IsCompleted()) return;
    if (!ConsumeDelay(LocalDelta(parentDeltaTime))) Play();
}

void TweenSequenceAction::Play() {
    if (Tween) {
        Tween.SetTimeScale(TimeScale());
        Tween.Play();
    } else {
        // The tween went away before it could play.
        SetActive(false);
        SetAsComplete();
    }
    ASequenceAction::Play();
}

void TweenSequenceAction::Pause() {
    if (Tween) Tween.Pause();
    ASequenceAction::Pause();
}

void TweenSequenceAction::Complete(bool withCallbacks) {
    if (IsCompleted()) return;
    if (Tween) {
        // Works on a local copy, because callbacks run by the completion may change the member.
        platform::tween::Tween tween = Tween;
        tween.Complete(withCallbacks);
        Tween = {};
    }
    // Covers a completion that did not come back through HandleCompleted, without completing the
    // action twice.
    if (!IsCompleted()) SetAsComplete();
}

void TweenSequenceAction::Kill(bool complete) {
    if (Tween) {
        platform::tween::Tween tween = Tween;
        if (!complete) Unhook();
        tween.Kill(complete);
    }
    Tween = {};
    ASequenceAction::Kill(complete);
}

bool TweenSequenceAction::Reset(platform::tween::Tween tween, float delay, bool completeActiveTween,
                                bool withCallbacks) {
    // Checked before the base reset, so a null tween leaves the action as it was.
    if (!tween) throw std::invalid_argument("[TweenSequenceAction] tween is null");
    const bool result = ASequenceAction::Reset(delay, completeActiveTween, withCallbacks);
    Take(tween);
    return result;
}

void TweenSequenceAction::DisposeActionOnReset() {
    Unhook();
    if (Tween) Tween.Kill(false);
    Tween = {};
}

void TweenSequenceAction::OnTimeScaleChanged() {
    if (Tween) Tween.SetTimeScale(TimeScale());
}

} // namespace quarnis
