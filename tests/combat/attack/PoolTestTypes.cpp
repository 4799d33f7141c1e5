// The test projectile and weapons of the pool preparation tests.
#include "tests/combat/attack/PoolTestTypes.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::test {

ENGINE_REGISTER_TYPE(TestProjectile, "Tests.Pools.TestProjectile", "Tests", ProjectileRecord);
ENGINE_REGISTER_TYPE(TestRangedWeapon, "Tests.Pools.TestRangedWeapon", "Tests", WeaponRecord);
ENGINE_REGISTER_TYPE(TestSpellWeapon, "Tests.Pools.TestSpellWeapon", "Tests", WeaponRecord);

} // namespace quarnis::test
