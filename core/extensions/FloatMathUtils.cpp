#include "core/extensions/FloatMathUtils.h"

#include "engine/core/Random.h"

#include <cmath>

namespace quarnis::Utils {

engine::Vector3 FloatMathUtils::RandomBetweenRadius2D(float minRad, float maxRad) {
    const float radius = engine::Random::Range(minRad, maxRad);
    const float angle = engine::Random::Range(0.0f, 360.0f) * 0.017453292f;
    return {radius * std::sin(angle), radius * std::cos(angle), 0.0f};
}

} // namespace quarnis::Utils
