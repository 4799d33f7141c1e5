// The catalogue registrations of the weapons, projectiles, bullet manager and splash hits, so that
// templates can hold them.
#include "combat/attack/AProjectile.h"
#include "combat/attack/BulletManager.h"
#include "combat/attack/DirectionalRangedWeapon.h"
#include "combat/attack/PlayersWeapon.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/attack/RegularProjectile.h"
#include "combat/attack/SplashHit.h"
#include "combat/attack/Weapon.h"
#include "combat/records/AttackInfo.h"
#include "combat/units/ACollider2DEvents.h"
#include "combat/units/Unit.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace quarnis {

// The quoted name is written by hand, so renaming the C++ class does not change the name it is
// registered under.
ENGINE_REGISTER_TYPE(AttackInfo, "Quarnis.AttackInfo", "Quarnis");
// The last argument names the direct base, so a weapon's chain runs through here to WeaponRecord.
// Abstract() marks this type as a base for the concrete weapons.
ENGINE_REGISTER_TYPE(Weapon, "Quarnis.Weapon", "Quarnis", WeaponRecord).Abstract();
ENGINE_REGISTER_TYPE(RangedWeapon, "Quarnis.RangedWeapon", "Quarnis", Weapon);
ENGINE_REGISTER_TYPE(DirectionalRangedWeapon, "Quarnis.DirectionalRangedWeapon", "Quarnis", RangedWeapon);
// Projectiles have a chain of their own, ending in ProjectileRecord instead of WeaponRecord.
ENGINE_REGISTER_TYPE(AProjectile, "Quarnis.AProjectile", "Quarnis", ProjectileRecord).Abstract();
ENGINE_REGISTER_TYPE(RegularProjectile, "Quarnis.RegularProjectile", "Quarnis", AProjectile);
// The manager and the splash hit are plain script behaviours, outside both chains.
ENGINE_REGISTER_TYPE(BulletManager, "Quarnis.BulletManager", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(SplashHit, "Quarnis.SplashHit", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(PlayersWeapon, "Quarnis.PlayersWeapon", "Quarnis", RangedWeapon);

} // namespace quarnis
