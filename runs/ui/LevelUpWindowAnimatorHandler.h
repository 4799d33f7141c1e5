#pragma once
// On the animated part of the level-up window: its animation calls DispatchDisplaysLoaded when the
// skill cards have finished appearing, and the window then lets them be clicked.

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class LevelUpWindowAnimatorHandler : public engine::ScriptBehaviour {
public:
    base::signals::Signal<>& DisplaysLoaded() { return _displaysLoaded; }
    void DispatchDisplaysLoaded() { _displaysLoaded.Dispatch(); }

    template <class V>
    void Fields(V&) {}

private:
    base::signals::Signal<> _displaysLoaded;
};

} // namespace quarnis
