#pragma once
// A button that switches a bool on and off: a click flips the state, the toggle shows it and
// OnStatusChanged carries it. It listens to its button only while enabled.

#include "view/states/AToggleableBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ToggleButton : public engine::ScriptBehaviour {
public:
    // Designer settings; without a button the one on the same object is taken.
    engine::Ref<AToggleableBehaviour> toggle;
    engine::Ref<engine::Button> _button;

    base::signals::Signal<bool> OnStatusChanged;

    // The toggle's state; false without a toggle.
    bool CurrentStatus() const;
    void SetCurrentStatus(bool status) { SetNewStatus(status); }

    // Shows the state and dispatches it.
    virtual void SetNewStatus(bool newStatus);
    void SwitchStatus() { SetNewStatus(!CurrentStatus()); }

    template <class V>
    void Fields(V& v) {
        v("toggle", toggle);
        v("_button", _button);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quarnis
