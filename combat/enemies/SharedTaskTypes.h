#pragma once
// The game's shared field types of behaviour-tree tasks, beside the runtime's stock ones. Each made
// from a plain value holds a new variable of its own (SharedOf.h).

#include "combat/attack/Weapon.h"
#include "combat/units/UnitEnums.h"

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Ease.h"

namespace quarnis {

using SharedWeapon = platform::behaviour::SharedOf<engine::Ref<Weapon>>;
using SharedUnitAbility = platform::behaviour::SharedOf<UnitAbility>;
using SharedEase = platform::behaviour::SharedOf<platform::tween::Ease>;
using SharedParticleSystem = platform::behaviour::SharedOf<engine::Ref<engine::ParticleSystem>>;
// A list of int: the runtime's own type, registered there.
using SharedIntList = platform::behaviour::SharedIntList;

// The tree editor's marker of a field drawn as flags; nothing at run time reads it.
struct EnumFlagsBD {};

} // namespace quarnis
