/*
 * Computes the damped sine behind a punch, without keeping state.
 */
#include "platform/tween/PunchShape.h"

#include <algorithm>
#include <cmath>

namespace platform::tween::detail {

int PunchShape::HalfSwings(int vibrato, float duration) {
    // For example, vibrato 10 over 0.5 s gives 5.
    const double swings = std::round(static_cast<double>(vibrato) * static_cast<double>(duration));
    // The negated test also catches NaN.
    if (!(swings >= 1.0)) return 1;
    // Capped before the cast, which is undefined for a double beyond int's range.
    return swings > 10000.0 ? 10000 : static_cast<int>(swings);
}

engine::Vector3 PunchShape::Offset(engine::Vector3 punch, float progress, int halfSwings, float elasticity) {
    // Returned outright, because sin(pi × S) is not exactly zero in floating point.
    if (!(progress > 0.0f) || progress >= 1.0f) return engine::Vector3::Zero();
    const double x = progress;
    double w = std::sin(3.14159265358979323846 * halfSwings * x);
    if (w < 0.0) w *= std::clamp(static_cast<double>(elasticity), 0.0, 1.0);
    return punch * static_cast<float>((1.0 - x) * w);
}

} // namespace platform::tween::detail
