#pragma once
// What a unit's sound entry is for.

#include <cstdint>

namespace quarnis {

enum class SoundType : std::int32_t { Weapon = 0, Dead = 1, Hit = 2 };

} // namespace quarnis
