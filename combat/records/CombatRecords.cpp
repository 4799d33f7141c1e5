// The combat records registered with the catalogue, so that templates and scenes can hold them; in the
// data library, linked whole, so every program that links a record links its registration.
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
