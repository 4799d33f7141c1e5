#include "combat/attack/AreaRangedWeapon.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "core/extensions/FloatMathUtils.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class AreaRangedWeaponTest : public ProjectileFixture {};

TEST_F(AreaRangedWeaponTest, EveryShotLeavesTheFloorPositionTowardItsOwnRingPoint) {
    auto* weapon = MakeShooter<AreaRangedWeapon>("", [](AreaRangedWeapon& w) {
        w.projectileCount = 6;
        w.innerRadius = 2.0f;
        w.outerRadius = 4.0f;
    });
    std::vector<AProjectile*> shots;
    weapon->ProjectileSpawned.AddListener(
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&shots](AProjectile* p) { shots.push_back(p); }));
    const engine::Random::State before = engine::Random::GetState();
    const engine::Vector3 target(3.0f, 3.0f, 0.0f);
    weapon->Attack(target);
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_FLOAT_EQ(weapon->Target().x, target.x);
    EXPECT_FALSE(weapon->IsAttacking()) << "without waiting the volley ends in its frame";

    // The same draws again give the ring points, in order.
    engine::Random::SetState(before);
    const engine::Vector3 origin = weapon->AttackRootFloorPosition();
    for (AProjectile* shot : shots) {
        const engine::Vector3 offset = Utils::FloatMathUtils::RandomBetweenRadius2D(2.0f, 4.0f);
        const float radius = offset.Magnitude();
        EXPECT_GE(radius, 2.0f - 1e-4f);
        EXPECT_LE(radius, 4.0f + 1e-4f);
        const engine::Vector3 up = shot->GetTransform()->Up();
        const engine::Vector3 toward = offset.Normalized();
        EXPECT_NEAR(up.x, toward.x, 1e-4f);
        EXPECT_NEAR(up.y, toward.y, 1e-4f);
        ExpectLeftFrom(*shot, origin);
    }
}

TEST_F(AreaRangedWeaponTest, WaitingForBulletsTheVolleyLastsUntilTheLastShotIsGone) {
    auto* weapon = MakeShooter<AreaRangedWeapon>("", [](AreaRangedWeapon& w) {
        w.projectileCount = 3;
        w.innerRadius = 1.0f;
        w.outerRadius = 1.0f;
        w.waitForBulletsDestroyed = true;
    });
    weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
    Frames(5);
    EXPECT_TRUE(weapon->IsAttacking());
    weapon->BulletManager()->DestroyBullets();
    Frames(2);
    EXPECT_FALSE(weapon->IsAttacking());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
