#pragma once
// A window's open and close animations. The window controller listens to the two finished signals:
// the end of an opening or a closing is reported through them (and through the one-shot callback
// given to the start, when there is one). FinishAnimation must end a running animation through the
// same reports, since an immediate close of a window that is already closing relies on it.

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AWindowAnimationController : public engine::ScriptBehaviour {
public:
    // A one-shot action without arguments; may be empty.
    using Action = base::runtime::Delegate<void()>;

    base::signals::Signal<> OnOpenAnimationFinishedSignal;
    base::signals::Signal<> OnCloseAnimationFinishedSignal;

    virtual bool IsOpened() const = 0;
    // Opening or closing.
    virtual bool IsAnimating() const = 0;
    // Jump to a look; no signal, no callback.
    virtual void SetToOpenedState() = 0;
    virtual void SetToClosedState() = 0;
    // True when an animation was started (or finished at once).
    virtual bool StartOpenAnimation(Action openFinishedCallback) = 0;
    virtual bool StartCloseAnimation(Action closeFinishedCallback) = 0;
    // Cuts a running animation short; nothing unless animating.
    virtual void FinishAnimation() = 0;

    template <class V>
    void Fields(V&) {}

protected:
    AWindowAnimationController() = default;
};

} // namespace quarnis
