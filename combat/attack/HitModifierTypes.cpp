// The catalogue registrations of the hit modifiers that weapons, projectiles and damage areas carry.
#include "combat/attack/AttackBoostModifier.h"
#include "combat/attack/BaseBulletModifier.h"
#include "combat/attack/FreezeModifier.h"
#include "combat/attack/ProjectileBurnModifier.h"
#include "combat/attack/ProjectileLightningModifier.h"
#include "combat/attack/ProjectilePoisonModifier.h"
#include "combat/attack/RageModifier.h"
#include "combat/attack/SlowDownTargetModifier.h"
// The projectile modifiers of the run's abilities, the spell modifiers and their holder.
#include "combat/attack/HeadshotModifier.h"
#include "combat/attack/ModifierHolder.h"
#include "combat/attack/PierceModifier.h"
#include "combat/attack/RicochetModifier.h"
#include "combat/attack/SpellBurnModifier.h"
#include "combat/attack/SpellLightningModifier.h"
#include "combat/attack/SpellPoisonModifier.h"
#include "combat/attack/WallBounceModifier.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The last argument names the base. These types derive from HitModifier, so a shared pointer to
// that base, such as the one in ModifierHolder, can hold an instance of any of them.
ENGINE_REGISTER_TYPE(BaseBulletModifier, "Quarnis.BaseBulletModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(AttackBoostModifier, "Quarnis.AttackBoostModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(RageModifier, "Quarnis.RageModifier", "Quarnis", HitModifier);
// Works on the attack description; a projectile contact reaches that form through the base's
// projectile form, which passes the projectile's own attack on.
ENGINE_REGISTER_TYPE(FreezeModifier, "Quarnis.FreezeModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(SlowDownTargetModifier, "Quarnis.SlowDownTargetModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(ProjectileBurnModifier, "Quarnis.ProjectileBurnModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(ProjectilePoisonModifier, "Quarnis.ProjectilePoisonModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(ProjectileLightningModifier, "Quarnis.ProjectileLightningModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(RicochetModifier, "Quarnis.RicochetModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(WallBounceModifier, "Quarnis.WallBounceModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(PierceModifier, "Quarnis.PierceModifier", "Quarnis", HitModifier);
// Overrides the projectile form alone, so a holder that calls the attack-description form gets the
// base's empty body and no roll. With a chance of 30 the rolls 0 to 30 succeed, which is 31 of
// 100.
ENGINE_REGISTER_TYPE(HeadshotModifier, "Quarnis.HeadshotModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(SpellBurnModifier, "Quarnis.SpellBurnModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(SpellPoisonModifier, "Quarnis.SpellPoisonModifier", "Quarnis", HitModifier);
ENGINE_REGISTER_TYPE(SpellLightningModifier, "Quarnis.SpellLightningModifier", "Quarnis", HitModifier);
// Registered with the component base because it is not a modifier itself: it sits on an object and
// shares ownership of one, which stays null until set.
ENGINE_REGISTER_TYPE(ModifierHolder, "Quarnis.ModifierHolder", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
