#pragma once
// One part of a window's animation, run beside the others by WindowAnimationController: it reports
// the end of each opening and closing through its two signals.

#include "view/windows/animations/WindowAnimationState.h"

#include "base/signals/Signal.h"

namespace quarnis {

class IWindowAnimationSegment {
public:
    virtual ~IWindowAnimationSegment() = default;

    virtual bool IsAnimating() const = 0;
    virtual WindowAnimationState AnimationState() const = 0;
    virtual base::signals::Signal<>& OnOpenAnimationFinishedSignal() = 0;
    virtual base::signals::Signal<>& OnCloseAnimationFinishedSignal() = 0;
    virtual void SetToOpenedState() = 0;
    virtual void SetToClosedState() = 0;
    // False when the segment refuses to start.
    virtual bool StartOpenAnimation() = 0;
    virtual bool StartCloseAnimation() = 0;
    virtual void FinishAnimation() = 0;
};

} // namespace quarnis
