#pragma once
// The hooks a transition change controller calls around the steps of a screen change. The routines are
// driven by hand, one step per frame.

#include "engine/routines/Routine.h"

#include <memory>

namespace quarnis {

class ScreenDetail;

class IScreenTransition {
public:
    virtual ~IScreenTransition() = default;

    // `oldScreen` is none on the first change.
    virtual engine::Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) = 0;
    virtual engine::Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) = 0;
    virtual void EnableTransitionOverlay() = 0;
    // True: animate over the new, activated screen after the old one is disposed; false: animate both
    // screens while both are loaded.
    virtual bool DisposeOldScreenBeforeAnimation() const = 0;
    virtual engine::Routine Animate(bool deactivateOnComplete) = 0;
    // Takes down whatever the transition still shows; nothing after a change that ran to its end.
    virtual void Cleanup() = 0;
};

} // namespace quarnis
