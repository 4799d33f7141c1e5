#pragma once
// The catalogue and data registrations of the combat records, so that templates and scenes can hold
// them. Included by exactly one source file of each program that reads them from data.

#include "combat/records/Pools.h"
#include "combat/records/ProjectilePoolSetup.h"
#include "combat/records/ProjectileRecord.h"
#include "combat/records/UnitRecord.h"
#include "combat/records/WeaponRecord.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ProjectilePoolSetup, "Quarnis.ProjectilePoolSetup", "Quarnis");
ENGINE_REGISTER_TYPE(ProjectileRecord, "Quarnis.ProjectileRecord", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(WeaponRecord, "Quarnis.WeaponRecord", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(UnitRecord, "Quarnis.UnitRecord", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(Pools, "Quarnis.Pools", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
