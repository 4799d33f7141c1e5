#pragma once
// The base of the window animation segments: an engine component that starts Opened and reports each
// finished opening or closing by setting its state and dispatching the matching signal.

#include "view/windows/animations/IWindowAnimationSegment.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AWindowAnimationSegment : public engine::ScriptBehaviour, public IWindowAnimationSegment {
public:
    bool IsAnimating() const override { return IsAnimatingState(_windowAnimationState); }
    WindowAnimationState AnimationState() const override { return _windowAnimationState; }
    base::signals::Signal<>& OnOpenAnimationFinishedSignal() override { return _openFinished; }
    base::signals::Signal<>& OnCloseAnimationFinishedSignal() override { return _closeFinished; }

    // Sets Opened / Closed and dispatches the signal. Public, so that an animator's clip events can
    // call them at the end of their clips.
    virtual void OnOpenAnimationFinished();
    virtual void OnCloseAnimationFinished();

    template <class V>
    void Fields(V&) {}

protected:
    AWindowAnimationSegment() = default;

    WindowAnimationState _windowAnimationState = WindowAnimationState::Opened;

private:
    base::signals::Signal<> _openFinished;
    base::signals::Signal<> _closeFinished;
};

} // namespace quarnis
