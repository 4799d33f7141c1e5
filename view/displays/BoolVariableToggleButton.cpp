/*
 * Links a button, a bool variable and a toggle in one direction. A click only writes the variable,
 * and the variable's change event brings the new value to the toggle, so changes made elsewhere
 * show up the same way.
 */
#include "view/displays/BoolVariableToggleButton.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BoolVariableToggleButton, "Vanto.Variables.BoolVariableToggleButton", "Vanto",
                     engine::ScriptBehaviour);

void BoolVariableToggleButton::OnEnable() {
    if (!_BoolVariable) return;
    if (AToggleableBehaviour* toggle = _Toggle.Get()) toggle->SetState(_BoolVariable->Value());
    // Removed first, so that enabling again never subscribes twice.
    _BoolVariable->OnValueChangedEvent().Remove(ValueHandler());
    _BoolVariable->OnValueChangedEvent().Add(ValueHandler());
    if (engine::Button* button = _Button.Get()) {
        button->OnClick().RemoveListener(ClickHandler());
        button->OnClick().AddListener(ClickHandler());
    }
    // Shows the value once more now that the subscription stands. The old value is ignored by the
    // handler, so false is only a filler.
    HandleOnValueChanged(*_BoolVariable, false);
}

void BoolVariableToggleButton::OnDisable() {
    if (engine::Button* button = _Button.Get()) button->OnClick().RemoveListener(ClickHandler());
    // ValueHandler builds a new delegate on each call, so removal relies on two bindings of the
    // same object and method comparing equal.
    if (_BoolVariable) _BoolVariable->OnValueChangedEvent().Remove(ValueHandler());
}

void BoolVariableToggleButton::HandleOnValueChanged(AVariable<bool>& variable, const bool& oldValue) {
    (void)oldValue;
    if (AToggleableBehaviour* toggle = _Toggle.Get()) toggle->SetState(variable.Value());
}

void BoolVariableToggleButton::OnButtonClicked() {
    if (_BoolVariable) _BoolVariable->SetValue(!_BoolVariable->Value());
}

} // namespace quarnis
