#pragma once
// Which way a bar's fill grows.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class BarFillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
PLATFORM_REFLECT_ENUM(BarFillDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

} // namespace quarnis
