/*
 * Keeps a displayed progress apart from the real one and lets a tween bring the first to the
 * second. A new progress arrives in ProgressChanged, which starts or re-arms the tween; shown
 * values arrive in SetDisplayedProgressValue, which writes the fill.
 */
#include "view/progress/AnimatedProgressBarController.h"

#include "view/progress/ProgressBarAnimation.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AnimatedProgressBarController, "Vanto.UI.AnimatedProgressBarController", "Vanto",
                     BasicProgressBarController);

void AnimatedProgressBarController::SetDisplayedProgressValue(float value) {
    _displayedProgress = value;
    SetViewFill(value);
    // Calls the root version on purpose: this class's own override would set up a new tween on
    // every displayed step.
    AProgressBarController::ProgressChanged();
}

void AnimatedProgressBarController::ProgressChanged() {
    if (DisplayedProgress() != Progress()) {
        platform::tween::Tween tween = ProgressBarAnimation::MakeTween(*this, Duration, Ease);
        if (!_sequenceAction) {
            _sequenceAction = std::make_shared<TweenSequenceAction>(tween, Delay);
            _sequenceAction->SetStringID("AnimProgress");
            ProgressBarAnimation::AddToGlobalSequencer(_sequenceAction);
        } else {
            // A still-active action has its old tween killed and is re-armed where it is; a disposed
            // one must be added again.
            if (_sequenceAction->Reset(tween, Delay, false, false)) {
                ProgressBarAnimation::AddToGlobalSequencer(_sequenceAction);
            }
        }
    }
    // Raised even when no tween was needed, so listeners hear of each call.
    AProgressBarController::ProgressChanged();
}

void AnimatedProgressBarController::JumpToProgress(float progress) {
    SetProgress(progress);
    SetDisplayedProgressValue(progress);
    // The basic version writes the fill and raises the change without starting a tween.
    BasicProgressBarController::ProgressChanged();
}

// The tween is made from this bar, so its action must not outlive it.
void AnimatedProgressBarController::OnDestroy() { ProgressBarAnimation::DisposeAction(_sequenceAction); }

} // namespace quarnis
