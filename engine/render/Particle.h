#pragma once
// One particle of a particle system, in world space, and the overrides an emission may give.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor = Color::White();
    float startSize = 1.0f;
    float startLifetime = 1.0f;
    // It dies when this reaches 0.
    float remainingLifetime = 1.0f;
};

// What an emission sets instead of the system's start settings.
struct EmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    std::optional<Color> startColor;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    // With a position: the enabled shape's box is laid around it, as around the system's own position.
    bool applyShapeToPosition = false;
};

} // namespace engine
