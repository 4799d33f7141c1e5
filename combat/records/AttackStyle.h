#pragma once
// How an attack is delivered. A tag set by the deliverers; the damage formula does not read it.

#include <cstdint>

namespace quarnis {

enum class AttackStyle : std::int32_t { Unknown = 0, Melee = 1, Projectile = 2, Spell = 3, Touch = 4 };

} // namespace quarnis
