/*
 * Hands a pointer click on to the bound event once the mouse button and the control's state allow
 * it; other clicks are dropped silently.
 */
#include "engine/ui/Button.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_TYPE(Button, "Engine.UI.Button", "Engine", Selectable);

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

} // namespace engine
