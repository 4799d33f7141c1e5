#pragma once
// Flips a bool variable when its button is clicked and shows the value on a two-state control, while
// enabled. A part left unset is skipped: without the variable nothing happens, without the button it
// only shows, without the toggle it only flips.

#include "core/variables/AVariable.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

class BoolVariableToggleButton : public engine::ScriptBehaviour {
public:
    AToggleableBehaviour* Toggle() const { return _Toggle.Get(); }

    // Shows the variable's value on the toggle.
    void HandleOnValueChanged(AVariable<bool>& variable, const bool& oldValue);
    void OnButtonClicked();

    template <class V>
    void Fields(V& v) {
        v("_BoolVariable", _BoolVariable);
        v("_Button", _Button);
        v("_Toggle", _Toggle);
    }

    std::shared_ptr<AVariable<bool>> _BoolVariable;
    engine::Ref<engine::Button> _Button;
    engine::Ref<AToggleableBehaviour> _Toggle;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AVariable<bool>::OnValueChangedDelegate ValueHandler() {
        return AVariable<bool>::OnValueChangedDelegate::Bind(this, &BoolVariableToggleButton::HandleOnValueChanged);
    }
    engine::PersistentEvent::Listener ClickHandler() {
        return engine::PersistentEvent::Listener::Bind(this, &BoolVariableToggleButton::OnButtonClicked);
    }
};

} // namespace quarnis
