#pragma once
// What the animated and delta bars share: the tween that moves a bar's displayed progress to its
// progress, and the sequence action that plays it on the global sequencer.

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace quarnis {

class AProgressBarController;
class TweenSequenceAction;

struct ProgressBarAnimation {
    // From the displayed progress, read when the tween starts, to Progress, writing every step through
    // the displayed progress's setter. The bar is its target: destroying the bar kills it.
    static platform::tween::Tween MakeTween(AProgressBarController& bar, float duration, platform::tween::Ease ease);
    // As an immediate action of the global sequencer; nothing when there is none.
    static void AddToGlobalSequencer(const std::shared_ptr<TweenSequenceAction>& action);
    // Disposes the action when it is active. Its tween, when still waiting for the action's delay, is
    // discarded (killed) rather than left paused in the tween library for good; one that plays runs on.
    static void DisposeAction(const std::shared_ptr<TweenSequenceAction>& action);
};

} // namespace quarnis
