#pragma once
// Plays one tween of the tween library once its delay is over, and completes with it. The tween is held
// paused until then; the action copies its time scale into the tween.

#include "view/sequencer/ASequenceAction.h"

#include "platform/tween/Tween.h"

namespace quarnis {

class TweenSequenceAction : public ASequenceAction {
public:
    // A missing tween is an std::invalid_argument error.
    TweenSequenceAction(platform::tween::Tween tween, float delay);
    ~TweenSequenceAction() override;

    void Update(float parentDeltaTime) override;
    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks) override;
    void Kill(bool complete) override;
    // Re-arms the action with a new tween (a missing one is an std::invalid_argument error).
    bool Reset(platform::tween::Tween tween, float delay, bool completeActiveTween, bool withCallbacks);
    std::string_view TypeName() const override { return "TweenSequenceAction"; }

    platform::tween::Tween Tween;

protected:
    void DisposeActionOnReset() override;
    void OnTimeScaleChanged() override;
    virtual void HandleTweenCompleted() {}

private:
    using ASequenceAction::Reset;
    void Take(platform::tween::Tween tween);
    void Unhook();
    void HandleCompleted(const platform::tween::Tween& finished);
};

} // namespace quarnis
