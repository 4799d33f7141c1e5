#pragma once
// When the screen service preloads the screens that stay loaded (the values 1 and 2 are not used).

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ScreensPreloadTime { Disabled = 0, OnFirstScreenChange = 3, Manual = 4, InLoadingRoutine = 5 };
PLATFORM_REFLECT_ENUM(ScreensPreloadTime, Disabled, OnFirstScreenChange, Manual, InLoadingRoutine);

} // namespace quarnis
