#pragma once
// Spreads the visible children of its object evenly on a circle and turns them with game time; a
// hidden child is skipped and keeps its place, so the others close the gap from the next frame.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class OrbitersRotationController : public engine::ScriptBehaviour {
public:
    // Radians per second.
    float rotationSpeed = 0.0f;
    // Local units.
    float rotationRadius = 0.0f;

    float CurrentAngle() const { return _currentAngle; }

    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
        v("rotationRadius", rotationRadius);
    }

protected:
    void Update() override;

private:
    float _currentAngle = 0.0f;
};

} // namespace quarnis
