#pragma once
// How a rotation tween reads its end value, given as Euler angles in degrees.

#include "base/runtime/EnumReflection.h"

namespace platform::tween {

enum class RotateMode {
    Fast = 0,          // to that orientation the shortest way
    FastBeyond360 = 1, // the Euler angles themselves move, so 360 is a full turn and 720 two
    WorldAxisAdd = 2,  // turns by that much about the world axes, on top of the start rotation
    LocalAxisAdd = 3,  // turns by that much about the object's own axes
};
PLATFORM_REFLECT_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);

inline constexpr int kRotateModeCount = 4;

} // namespace platform::tween
