#pragma once
// Which axis a look-at tween may turn about: None turns freely; X, Y or Z keeps the other two Euler
// angles where they started. W has no axis of its own in three dimensions and turns freely.

#include "base/runtime/EnumReflection.h"

namespace platform::tween {

enum class AxisConstraint {
    None = 0,
    X = 1,
    Y = 2,
    Z = 3,
    W = 4,
};
PLATFORM_REFLECT_ENUM(AxisConstraint, None, X, Y, Z, W);

inline constexpr int kAxisConstraintCount = 5;

} // namespace platform::tween
