#pragma once
// Tells whether its component is enabled: Enabled follows OnEnable and OnDisable, and each change is
// dispatched with the new value.

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class EnabledSignalDispatcher : public engine::ScriptBehaviour {
public:
    base::signals::Signal<bool>& StateChanged() { return _stateChanged; }
    bool IsEnabled() const { return _enabled; }

    template <class V>
    void Fields(V&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    base::signals::Signal<bool> _stateChanged;
    bool _enabled = false;
};

} // namespace quarnis
