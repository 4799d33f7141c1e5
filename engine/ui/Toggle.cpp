/*
 * Flips the state on an accepted click and stores it before notifying, so a listener that reads
 * IsOn sees the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_TYPE(Toggle, "Engine.UI.Toggle", "Engine", Selectable);

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    _onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

} // namespace engine
