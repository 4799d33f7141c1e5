/*
 * Runs InvokeAction and then completes, either from the first update after the delay or straight
 * from Complete, which skips any delay left.
 */
#include "view/sequencer/ADelayedSequenceAction.h"

namespace quarnis {

void ADelayedSequenceAction::Update(float parentDeltaTime) {
    if (IsCompleted()) return;
    if (ConsumeDelay(LocalDelta(parentDeltaTime))) return;
    if (!IsPlaying() && !IsPaused()) Play();
    InvokeAction(true);
    SetAsComplete();
}

void ADelayedSequenceAction::Complete(bool withCallbacks) {
    if (IsCompleted()) return;
    InvokeAction(withCallbacks);
    SetAsComplete();
}

} // namespace quarnis
