#pragma once
// A joystick whose background jumps to where the finger goes down, is dragged along when the finger
// goes further than the move threshold, and returns to its authored place when the finger lifts.

#include "combat/units/Joystick.h"

#include "engine/math/Vector3.h"

#include <cmath>

namespace quarnis {

class DynamicJoystick : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    float moveThreshold = 1.0f;

    template <class V>
    void Fields(V& v) {
        Joystick::Fields(v);
        v("moveThreshold", moveThreshold);
    }

protected:
    void Start() override;
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                     const engine::Camera* camera) override;

private:
    engine::Vector3 _startingPos;
};

} // namespace quarnis
