#pragma once
// What a unit is, which random spawners ask for and traps are told apart by.

#include <cstdint>

namespace quarnis {

enum class UnitType : std::int32_t { None = 0, Air = 1, Ranged = 2, Melee = 3, Hybrid = 4, Trap = 5 };

} // namespace quarnis
