#pragma once
// The four elements of status effects.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class EffectType : std::int32_t { Poison = 0, Fire = 1, Ice = 2, Lightning = 3 };
PLATFORM_REFLECT_ENUM(EffectType, Poison, Fire, Ice, Lightning);

} // namespace quarnis
