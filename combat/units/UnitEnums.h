#pragma once
// What a unit is: random spawners ask for a type, and traps are told apart by it.

#include "platform/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class UnitType : std::int32_t { None = 0, Air = 1, Ranged = 2, Melee = 3, Hybrid = 4, Trap = 5 };

PLATFORM_REFLECT_ENUM(UnitType, None, Air, Ranged, Melee, Hybrid, Trap);

} // namespace quarnis
