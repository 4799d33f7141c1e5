#pragma once

#include "base/runtime/EnumReflection.h"

namespace quarnis {

// Arriving: the screen that comes in; Leaving: the screen that goes out.
enum class SwipeMode { Arriving = 0, Leaving = 1 };
PLATFORM_REFLECT_ENUM(SwipeMode, Arriving, Leaving);

} // namespace quarnis
