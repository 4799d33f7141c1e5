#pragma once
// What a video button shows: no video can be had (offline), one is on its way, or one can be watched.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class VideoButtonState { Unavailable = 0, Loading = 1, Ready = 2 };
PLATFORM_REFLECT_ENUM(VideoButtonState, Unavailable, Loading, Ready);

} // namespace quarnis
