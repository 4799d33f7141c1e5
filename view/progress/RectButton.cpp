/*
 * Turns left clicks on a transparent graphic into an event, with Press as the one place that
 * raises it.
 */
#include "view/progress/RectButton.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/PointerEventData.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectButton, "Vanto.UI.RectButton", "Vanto", engine::Graphic);

void RectButton::Awake() { SetColor(engine::Color(0, 0, 0, 0)); }

void RectButton::Press() {
    // The check sits here so that direct calls to Press obey it as well as clicks.
    if (IsActiveAndEnabled()) m_OnClick.Invoke();
}

void RectButton::OnPointerDown(engine::PointerEventData&) { _isDown = true; }

void RectButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.Button() == engine::InputButton::Left) Press();
}

} // namespace quarnis
