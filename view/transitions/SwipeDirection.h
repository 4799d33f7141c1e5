#pragma once

#include "base/runtime/EnumReflection.h"

namespace quarnis {

// Where the leaving screen goes.
enum class SwipeDirection { Left = 0, Right = 1, Down = 2, Up = 3 };
PLATFORM_REFLECT_ENUM(SwipeDirection, Left, Right, Down, Up);

} // namespace quarnis
