#pragma once
// On the animated part of the boss intro window: its animation calls DispatchCloseWindow when the
// presentation is over.

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class BossIntroAnimatorHandler : public engine::ScriptBehaviour {
public:
    base::signals::Signal<>& CloseWindow() { return _closeWindow; }
    void DispatchCloseWindow() { _closeWindow.Dispatch(); }

    template <class V>
    void Fields(V&) {}

private:
    base::signals::Signal<> _closeWindow;
};

} // namespace quarnis
