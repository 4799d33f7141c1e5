#pragma once
// An action whose subclass builds its tween late, when the action starts (not when it is made). A
// subclass with no animation to give completes the action at once.

#include "view/sequencer/ASequenceAction.h"

#include "platform/tween/Tween.h"

namespace quarnis {

class CustomTweenSequenceAction : public ASequenceAction {
public:
    CustomTweenSequenceAction() = default;
    ~CustomTweenSequenceAction() override;

    void Update(float parentDeltaTime) override;
    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks) override;
    void Kill(bool complete) override;
    // Also lets go of the tween, so that a tween left running cannot complete the re-armed action.
    bool Reset(float delay, bool completeActiveTween, bool withCallbacks) override;
    std::string_view TypeName() const override { return "CustomTweenSequenceAction"; }

    platform::tween::Tween Tween;
    // The delta of the last update, after the action's own scale.
    float DeltaTime = 0.0f;

protected:
    virtual void HandleActionCompleted() = 0;
    virtual bool TryGetAnimation(platform::tween::Tween& tween) = 0;
    void OnTimeScaleChanged() override;
    // A still-active action's tween is killed without completing.
    void DisposeActionOnReset() override;

private:
    void StartAnimation();
    void Unhook();
    void HandleCompleted();
};

} // namespace quarnis
