#pragma once
// A basic bar whose fill moves to each new progress with a tween, played by one sequence action of the
// global sequencer that the bar re-arms for every later change.

#include "view/progress/BasicProgressBarController.h"

#include "platform/tween/Ease.h"

#include <memory>

namespace quarnis {

class TweenSequenceAction;

class AnimatedProgressBarController : public BasicProgressBarController {
public:
    float DisplayedProgress() const override { return _displayedProgress; }
    // Shows the value on the fill and raises the change.
    void SetDisplayedProgressValue(float value) override;
    // Animates the fill toward Progress (when it is not there) and raises the change once at once.
    void ProgressChanged() override;
    // Shows the progress at once. A tween under way is not stopped and goes on to its own end.
    virtual void JumpToProgress(float progress);

    // None until the first animation.
    const std::shared_ptr<TweenSequenceAction>& SequenceAction() const { return _sequenceAction; }

    float Duration = 1.0f;
    float Delay = 0.0f;
    platform::tween::Ease Ease = platform::tween::Ease::OutQuad;

    template <class V>
    void Fields(V& v) {
        BasicProgressBarController::Fields(v);
        v("Duration", Duration);
        v("Delay", Delay);
        v("Ease", Ease);
    }

protected:
    void Awake() override { JumpToProgress(Progress()); }
    void OnDestroy() override;

private:
    float _displayedProgress = 0.0f;
    std::shared_ptr<TweenSequenceAction> _sequenceAction;
};

} // namespace quarnis
