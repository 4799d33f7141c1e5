#pragma once
// How a splash hits: once on entering, or at every physics step while inside.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class CollisionType : std::int32_t { Enter = 0, Stay = 1 };
PLATFORM_REFLECT_ENUM(CollisionType, Enter, Stay);

} // namespace quarnis
