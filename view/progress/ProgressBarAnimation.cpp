/*
 * Builds the tween that drives a bar's displayed progress, queues the action that plays it, and
 * takes that action down again. The functions keep no state: the caller holds the action and hands
 * the same one to the adding and the disposing step.
 */
#include "view/progress/ProgressBarAnimation.h"

#include "view/progress/AProgressBarController.h"
#include "view/sequencer/GlobalSequencer.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "core/services/Services.h"

#include "platform/tween/Tweens.h"

namespace quarnis {

platform::tween::Tween ProgressBarAnimation::MakeTween(AProgressBarController& bar, float duration,
                                                       platform::tween::Ease ease) {
    AProgressBarController* target = &bar;
    // The start is a getter while the end is bar.Progress() as it is at this call, so a later
    // change of progress needs a new tween.
    platform::tween::Tween tween = platform::tween::Tweens::To<float>(
        [target] { return target->DisplayedProgress(); },
        [target](float value) { target->SetDisplayedProgressValue(value); }, bar.Progress(), duration);
    tween.SetEase(ease).SetTarget(&bar);
    return tween;
}

void ProgressBarAnimation::AddToGlobalSequencer(const std::shared_ptr<TweenSequenceAction>& action) {
    if (IGlobalSequencer* sequencer = Service<IGlobalSequencer>()) sequencer->AddSingleImmediate(action);
}

void ProgressBarAnimation::DisposeAction(const std::shared_ptr<TweenSequenceAction>& action) {
    if (!action || !action->IsActive()) return;
    // Active but neither playing nor completed means the action still waits for its delay; only
    // then is the tween killed here.
    if (!action->IsPlaying() && !action->IsCompleted() && action->Tween) {
        platform::tween::Tween pending = action->Tween;
        // The completion callback is detached before the kill, so nothing of the action runs from
        // a discarded tween.
        pending.OnComplete(nullptr);
        pending.Kill(false);
    }
    action->Dispose();
}

} // namespace quarnis
