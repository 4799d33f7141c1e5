/*
 * Holds the real progress and the displayed one, and shows the gap between them on two fills.
 * ProgressChanged first sets up the view, which fixes the direction, then starts the animation or
 * disposes it. Displayed values set through SetDisplayedProgressValue move the animated fill and
 * raise the change. The sequence action is created once and reused.
 */
#include "view/progress/DeltaProgressBarController.h"

#include "view/progress/ProgressBarAnimation.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(DeltaProgressBarController, "Vanto.UI.DeltaProgressBarController", "Vanto",
                     AProgressBarController);

void DeltaProgressBarController::SetDisplayedProgress(float progress) {
    if (Constrain) progress = std::max(Range.x, std::min(progress, Range.y));
    _displayedProgress = progress;
}

void DeltaProgressBarController::SetDisplayedProgressValue(float value) {
    if (value == _displayedProgress) return;
    SetDisplayedProgress(value);
    if (ABaseDeltaProgressBarView* view = ProgressBarView.Get()) view->SetDeltaProgress(_displayedProgress);
    // The root version only raises the event; this class's own override would set up the view and
    // restart the animation at every step.
    AProgressBarController::ProgressChanged();
}

void DeltaProgressBarController::SetFIllColor(engine::Color color) {
    if (ABaseDeltaProgressBarView* view = ProgressBarView.Get()) view->SetMainFillColor(color);
}

void DeltaProgressBarController::SetDeltaFIllColor(engine::Color color) {
    if (ABaseDeltaProgressBarView* view = ProgressBarView.Get()) view->SetDeltaFillColor(color);
}

void DeltaProgressBarController::SetupView() {
    if (ABaseDeltaProgressBarView* view = ProgressBarView.Get()) view->Setup(Progress(), DisplayedProgress());
}

void DeltaProgressBarController::ProgressChanged() {
    // Must precede the animation, whose steps go to the fill chosen by the mode set here.
    SetupView();
    if (_animate) {
        StartAnimation();
    } else {
        ProgressBarAnimation::DisposeAction(_sequenceAction);
    }
    AProgressBarController::ProgressChanged();
}

void DeltaProgressBarController::StartAnimation() {
    // With the default 0.01, a move from 0.5 to 0.505 skips the tween.
    if (MinimumDeltaAnimation > std::abs(Progress() - DisplayedProgress())) {
        SetDisplayedProgressValue(Progress());
        return;
    }
    platform::tween::Tween tween = ProgressBarAnimation::MakeTween(*this, Duration, Ease);
    // Stays true for a new action; an action the sequencer still holds must not be added twice.
    bool add = true;
    if (!_sequenceAction) {
        _sequenceAction = std::make_shared<TweenSequenceAction>(tween, Delay);
    } else {
        // An action that was active is still held by the global sequencer (which drops it only in its
        // next pass) and stays there; a disposed one goes in again.
        const bool wasActive = _sequenceAction->IsActive();
        _sequenceAction->Kill(false);
        _sequenceAction->Reset(tween, Delay, false, false);
        add = !wasActive;
    }
    if (add) ProgressBarAnimation::AddToGlobalSequencer(_sequenceAction);
}

void DeltaProgressBarController::SetStaticProgress(float progress) {
    const bool animate = _animate;
    // Sends ProgressChanged down its disposing branch, so a move from 0.4 to 0.7 stays visible as
    // main 0.4 and delta 0.7. The former setting is put back afterwards, so a bar with animation
    // off keeps it off.
    _animate = false;
    SetProgressValue(progress);
    _animate = animate;
}

void DeltaProgressBarController::SetAnimateBehaviour(bool state) {
    if (state == _animate) return;
    _animate = state;
    if (state) {
        // Picks up a gap that is still showing, such as one left by SetStaticProgress.
        StartAnimation();
    } else {
        ProgressBarAnimation::DisposeAction(_sequenceAction);
    }
}

void DeltaProgressBarController::EndAnimation() { ProgressBarAnimation::DisposeAction(_sequenceAction); }

void DeltaProgressBarController::JumpToProgress(float progress) {
    SetProgress(progress);
    SetDisplayedProgressValue(progress);
    // Still needed after the displayed value is set, because that call returns early when the
    // value is unchanged. With both values equal, the two fills coincide.
    SetupView();
    ProgressBarAnimation::DisposeAction(_sequenceAction);
}

void DeltaProgressBarController::SetProgressFromTo(float from, float to) {
    SetProgress(to);
    // Stored silently, so the view is set up once, with both new values, by the call below.
    SetDisplayedProgress(from);
    ProgressChanged();
}

void DeltaProgressBarController::SetProgressFromToDelta(float from, float delta) {
    // The delta is signed: from 0.8 with -0.3 ends at 0.5. With Constrain and a range of 0 to 1,
    // 0.9 plus 0.3 ends at 1.
    SetProgressFromTo(from, from + delta);
}

void DeltaProgressBarController::OnDestroy() { ProgressBarAnimation::DisposeAction(_sequenceAction); }

} // namespace quarnis
