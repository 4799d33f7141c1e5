#pragma once
// What an active screen does while a window occludes it: NoAction only records it, Hide hides the
// screen's tree until it is no longer occluded.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ScreenOcclusionMode { NoAction = 0, Hide = 1 };
PLATFORM_REFLECT_ENUM(ScreenOcclusionMode, NoAction, Hide);

} // namespace quarnis
