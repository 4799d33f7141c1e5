#pragma once
// What a curve or a clip does beyond its end. Once and Clamp are one value.

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
PLATFORM_REFLECT_ENUM(WrapMode, Default, Once, Clamp, Loop, PingPong, ClampForever);

} // namespace engine
