#pragma once
// What a unit is, how it came into the room, the player character's state and the animation variants
// a unit plays.

#include "combat/records/UnitClass.h"

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class UnitType : std::int32_t { None = 0, Air = 1, Ranged = 2, Melee = 3, Hybrid = 4, Trap = 5 };
enum class SpawnType : std::int32_t { VariantSpawned = 0, UnitSpawned = 1, Divided = 2 };
enum class PlayerState : std::int32_t { Idle = 0, Move = 1, Attack = 2, Dead = 3 };
enum class UnitAttackAnimation : std::int32_t { Default = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3, Attack4 = 4 };
enum class UnitAbility : std::int32_t { Ability1 = 0, Ability2 = 1, Ability3 = 2, Ability4 = 3 };

PLATFORM_REFLECT_ENUM(UnitType, None, Air, Ranged, Melee, Hybrid, Trap);
PLATFORM_REFLECT_ENUM(SpawnType, VariantSpawned, UnitSpawned, Divided);
PLATFORM_REFLECT_ENUM(UnitAttackAnimation, Default, Attack1, Attack2, Attack3, Attack4);
PLATFORM_REFLECT_ENUM(UnitClass, Humanoid, Animal, AnorganicSoft, AnorganicHard);
PLATFORM_REFLECT_ENUM(UnitAbility, Ability1, Ability2, Ability3, Ability4);

} // namespace quarnis
