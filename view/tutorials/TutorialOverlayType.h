#pragma once
// What a tutorial step lays over the screen around its targets.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class TutorialOverlayType : int { None = 0, DarkenBg = 1, Spotlight = 2 };
PLATFORM_REFLECT_ENUM(TutorialOverlayType, None, DarkenBg, Spotlight);

} // namespace quarnis
