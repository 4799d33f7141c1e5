// The records the pool preparation reads, registered for this test program (it does not link the
// libraries that register them for the game), and the test projectile.
#include "tests/core/pools/PoolTestTypes.h"

#include "combat/records/CombatRecordTypes.h"
#include "runs/records/RunsRecordTypes.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::test {

ENGINE_REGISTER_TYPE(TestProjectile, "Tests.Pools.TestProjectile", "Tests", ProjectileRecord);
ENGINE_REGISTER_TYPE(TestRangedWeapon, "Tests.Pools.TestRangedWeapon", "Tests", WeaponRecord);
ENGINE_REGISTER_TYPE(TestSpellWeapon, "Tests.Pools.TestSpellWeapon", "Tests", WeaponRecord);

} // namespace quarnis::test
