#pragma once
// A random offset in a ring around a point, drawn from the engine's global stream.

#include "engine/math/Vector3.h"

namespace quarnis::Utils {

struct FloatMathUtils {
    // Radius first, then the angle in degrees; the offset lies in the xy plane.
    static engine::Vector3 RandomBetweenRadius2D(float minRad, float maxRad);
};

} // namespace quarnis::Utils
