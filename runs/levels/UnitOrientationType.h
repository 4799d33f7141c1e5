#pragma once
// How a spawner turns the unit it creates.

#include <cstdint>

namespace quarnis {

enum class UnitOrientationType : std::int32_t { None = 0, Manual = 1, TowardsPlayer = 2 };

} // namespace quarnis
