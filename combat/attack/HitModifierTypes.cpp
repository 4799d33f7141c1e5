// The catalogue registrations of the hit modifiers that weapons, projectiles and damage areas carry.
#include "combat/attack/AttackBoostModifier.h"
#include "combat/attack/BaseBulletModifier.h"
#include "combat/attack/FreezeModifier.h"
#include "combat/attack/ProjectileBurnModifier.h"
#include "combat/attack/ProjectileLightningModifier.h"
#include "combat/attack/ProjectilePoisonModifier.h"
#include "combat/attack/RageModifier.h"
#include "combat/attack/SlowDownTargetModifier.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseBulletModifier, "Quarnis.BaseBulletModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(AttackBoostModifier, "Quarnis.AttackBoostModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(RageModifier, "Quarnis.RageModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(FreezeModifier, "Quarnis.FreezeModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(SlowDownTargetModifier, "Quarnis.SlowDownTargetModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(ProjectileBurnModifier, "Quarnis.ProjectileBurnModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(ProjectilePoisonModifier, "Quarnis.ProjectilePoisonModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(ProjectileLightningModifier, "Quarnis.ProjectileLightningModifier", "Quarnis", HitModifier);

} // namespace quarnis
