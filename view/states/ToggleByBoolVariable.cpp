/*
 * Subscribes to a bool variable on Awake and passes its value to a toggle, until OnDestroy ends
 * the subscription.
 */
#include "view/states/ToggleByBoolVariable.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleByBoolVariable, "Vanto.UI.ToggleByBoolVariable", "Vanto", engine::ScriptBehaviour);

void ToggleByBoolVariable::Awake() {
    _subscribed = VariableToggle;
    if (!_subscribed) return;
    _subscribed->RegisterAutoUpdate(
        AVariable<bool>::OnValueChangedDelegate::Bind(this, &ToggleByBoolVariable::OnVariableChanged));
}

void ToggleByBoolVariable::OnDestroy() {
    if (!_subscribed) return;
    // Bound afresh to the same object and method as in Awake; the two bindings must stay in step
    // for the removal to match.
    _subscribed->UnregisterAutoUpdate(
        AVariable<bool>::OnValueChangedDelegate::Bind(this, &ToggleByBoolVariable::OnVariableChanged));
    _subscribed.reset();
}

void ToggleByBoolVariable::OnVariableChanged(AVariable<bool>& variable, const bool& oldValue) {
    (void)oldValue;
    // The toggle is looked up on each change, so the reference may be set or swapped after Awake.
    if (AToggleableBehaviour* toggle = ToggleableBehaviour.Get()) toggle->SetState(variable.Value());
}

} // namespace quarnis
