// The catalogue registrations of the projectile kinds and their add-ons, so that templates can hold
// them.
#include "combat/attack/BombProjectile.h"
#include "combat/attack/BoomerangProjectile.h"
#include "combat/attack/ExpandingProjectile.h"
#include "combat/attack/HookProjectile.h"
#include "combat/attack/ProjectileInjectedWeapon.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/attack/SineProjectile.h"
#include "combat/attack/TopDownProjectile.h"
#include "combat/units/ACollider2DEvents.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace quarnis {

// The second argument is a literal of its own, so renaming the class does not change the name
// registered here. The last argument names the base type.
ENGINE_REGISTER_TYPE(TopDownProjectile, "Quarnis.TopDownProjectile", "Quarnis", AProjectile);
ENGINE_REGISTER_TYPE(BombProjectile, "Quarnis.BombProjectile", "Quarnis", AProjectile);
ENGINE_REGISTER_TYPE(BoomerangProjectile, "Quarnis.BoomerangProjectile", "Quarnis", AProjectile);
ENGINE_REGISTER_TYPE(SineProjectile, "Quarnis.SineProjectile", "Quarnis", AProjectile);
// Registered under RegularProjectile, unlike the four kinds above, which name AProjectile
// directly.
ENGINE_REGISTER_TYPE(HookProjectile, "Quarnis.HookProjectile", "Quarnis", RegularProjectile);
// An add-on component, not a projectile kind, in spite of its name: its base is ScriptBehaviour,
// so it cannot stand where an AProjectile is expected.
ENGINE_REGISTER_TYPE(ExpandingProjectile, "Quarnis.ExpandingProjectile", "Quarnis", engine::ScriptBehaviour);
// Also a plain behaviour; it reaches projectiles only through the weapon it listens to.
ENGINE_REGISTER_TYPE(ProjectileInjectedWeapon, "Quarnis.ProjectileInjectedWeapon", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
