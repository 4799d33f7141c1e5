#pragma once
// The axis a joystick is restricted to.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class AxisOptions : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };
PLATFORM_REFLECT_ENUM(AxisOptions, Both, Horizontal, Vertical);

} // namespace quarnis
