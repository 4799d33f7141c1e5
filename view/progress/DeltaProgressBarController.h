#pragma once
// A bar of two fills that show a change: on a gain the delta fill shows the new part at once and the
// main fill grows into it; on a loss the main fill drops at once and the delta fill, showing the lost
// part, shrinks after a short delay. The displayed progress is the value the animated fill shows; one
// sequence action of the global sequencer, re-armed for every change, plays the animation.
//
// Two looks: static (both fills show the change: after StaticProgress, with Animate off, or before
// the delay has passed) and settled (the displayed progress is the progress).

#include "view/progress/ABaseDeltaProgressBarView.h"
#include "view/progress/AProgressBarController.h"

#include "engine/core/Ref.h"

#include "platform/tween/Ease.h"

#include <memory>

namespace quarnis {

class TweenSequenceAction;

class DeltaProgressBarController : public AProgressBarController {
public:
    float DisplayedProgress() const override { return _displayedProgress; }
    // Nothing for the value shown already; otherwise shows it on the animated fill and raises the change.
    void SetDisplayedProgressValue(float value) override;
    void SetFIllColor(engine::Color color) override;
    // Shows the change, animates it when Animate is on, and raises it.
    void ProgressChanged() override;
    virtual float StaticProgress() const { return Progress(); }
    // Sets the progress without animating: the change stays visible.
    virtual void SetStaticProgress(float progress);
    // Clamps (with Constrain) and stores the displayed progress; nothing is shown or raised.
    virtual void SetDisplayedProgress(float progress);

    void SetDeltaFIllColor(engine::Color color);
    bool Animate() const { return _animate; }
    void SetAnimate(bool animate) { SetAnimateBehaviour(animate); }
    void SetAnimateBehaviour(bool state);
    // Shows the progress at once, settled, and drops the animation.
    void JumpToProgress(float progress);
    void SetProgressFromTo(float from, float to);
    void SetProgressFromToDelta(float from, float delta);
    void SetProgressChange(float current, float next) { SetProgressFromTo(current, next); }
    void SetProgressDelta(float current, float delta) { SetProgressFromToDelta(current, delta); }
    void StartAnimation();
    void EndAnimation();

    // None until the first animation.
    const std::shared_ptr<TweenSequenceAction>& SequenceAction() const { return _sequenceAction; }

    engine::Ref<ABaseDeltaProgressBarView> ProgressBarView;
    float Duration = 1.0f;
    float Delay = 0.2f;
    // A smaller change is shown at once.
    float MinimumDeltaAnimation = 0.01f;
    platform::tween::Ease Ease = platform::tween::Ease::OutQuad;

    template <class V>
    void Fields(V& v) {
        AProgressBarController::Fields(v);
        v("_animate", _animate);
        v("ProgressBarView", ProgressBarView);
        v("Duration", Duration);
        v("Delay", Delay);
        v("MinimumDeltaAnimation", MinimumDeltaAnimation);
        v("Ease", Ease);
    }

protected:
    void Awake() override { JumpToProgress(Progress()); }
    void OnDestroy() override;

private:
    void SetupView();

    float _displayedProgress = 0.0f;
    bool _animate = true;
    std::shared_ptr<TweenSequenceAction> _sequenceAction;
};

} // namespace quarnis
