#pragma once
// Where a move or look-at action finds its end point: the stored end value, or the world position of
// another transform as it is when the tween is built.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class PositionTargetType {
    Value = 0,
    Transform = 1,
};
PLATFORM_REFLECT_ENUM(PositionTargetType, Value, Transform);

} // namespace quarnis
