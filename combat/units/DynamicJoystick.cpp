/*
 * Moves the joystick's background around the touch and leaves the reading of the input to
 * Joystick. A press places and shows the background, input beyond the threshold drags it, and a
 * release puts it back where Start found it. Each override does its own part first and then calls
 * the base.
 */
#include "combat/units/DynamicJoystick.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/PointerEventData.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DynamicJoystick, "Quarnis.DynamicJoystick", "Quarnis", Joystick);

void DynamicJoystick::Start() {
    if (engine::RectTransform* base = background.Get()) _startingPos = base->LocalPosition();
    // The authored field does not pass through SetMoveThreshold, so a negative value is made
    // positive here.
    moveThreshold = std::abs(moveThreshold);
    Joystick::Start();
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (engine::RectTransform* base = background.Get()) {
        base->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.Position()));
        base->GetSceneObject()->SetActive(true);
    }
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (engine::RectTransform* base = background.Get()) base->SetLocalPosition(_startingPos);
    if (engine::RectTransform* knob = handle.Get()) {
        knob->SetAnchorMin(center);
        knob->SetAnchorMax(center);
        knob->SetPivot(center);
        knob->SetAnchoredPosition(engine::Vector2::Zero());
    }
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                  const engine::Camera* camera) {
    if (magnitude > moveThreshold) {
        if (engine::RectTransform* base = background.Get()) {
            // Only the excess over the threshold moves the background: magnitude 1.5, threshold 1,
            // direction (1, 0) and radius (100, 100) shift it by (50, 0).
            const engine::Vector2 difference = normalised * (magnitude - moveThreshold) * radius;
            base->SetAnchoredPosition(base->AnchoredPosition() + difference);
        }
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

} // namespace quarnis
