#pragma once
// The catalogue and data registrations of the combat records, so that templates and scenes can hold
// them. Included by exactly one source file of each program that reads them from data.

#include "combat/records/AProjectile.h"
#include "combat/records/Pools.h"
#include "combat/records/ProjectilePoolSetup.h"
#include "combat/records/RangedWeapon.h"
#include "combat/records/SpellWeapon.h"
#include "combat/records/Unit.h"
#include "combat/records/Weapon.h"

// The unit's data field is registered with the unit.
#include "combat/units/UnitData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ProjectilePoolSetup, "Quarnis.ProjectilePoolSetup", "Quarnis");
ENGINE_REGISTER_TYPE(AProjectile, "Quarnis.AProjectile", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(Weapon, "Quarnis.Weapon", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(RangedWeapon, "Quarnis.RangedWeapon", "Quarnis", Weapon);
ENGINE_REGISTER_TYPE(SpellWeapon, "Quarnis.SpellWeapon", "Quarnis", Weapon);
ENGINE_REGISTER_TYPE(Unit, "Quarnis.Unit", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(Pools, "Quarnis.Pools", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
