/*
 * Exercises BulletManager through weapons made by the projectile fixture: the pools chosen by the
 * owner's tag, the hit modifiers, the count of projectiles in flight, and the clean-up by
 * DestroyBullets and Flush. A weapon gives access to its manager through BulletManager(), and a
 * projectile sent by Fire counts as active until it ends or its object is destroyed.
 */
#include "tests/combat/support/ProjectileFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class BulletManagerTest : public ProjectileFixture {
protected:
    // Asks the pool itself whether it spawned the copy, so the test does not rely on the pool name
    // that the manager reports.
    static bool SpawnedBy(const std::string& pool, const engine::Transform* copy) {
        return platform::spawnpool::SpawnPools::Get(pool)->IsSpawned(copy);
    }
};

TEST_F(BulletManagerTest, TheOwnersTagChoosesThePoolsOfItsSide) {
    struct Case {
        std::string tag;
        // These refer to the names in Pools without copying them, so a case must be given strings
        // that outlive it.
        const std::string& projectiles;
        const std::string& hits;
    };
    for (const Case& c : {Case{"Player", Pools::PlayerProjectilesPoolID, Pools::PlayerHitsPoolID},
                          Case{"Enemy", Pools::EnemyProjectilesPoolID, Pools::EnemyHitsPoolID}}) {
        RangedWeapon* weapon = MakeShooter(c.tag);
        BulletManager* manager = weapon->BulletManager();
        EXPECT_EQ(manager->ProjectilePoolName(), c.projectiles);
        EXPECT_EQ(manager->HitPoolName(), c.hits);
        AProjectile* shot = Fire(weapon);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(SpawnedBy(c.projectiles, shot->GetTransform())) << c.tag;
        engine::SceneObject* spark = MakeSplashTemplate("Spark");
        EXPECT_TRUE(SpawnedBy(c.hits, manager->SpawnParticleHit(spark, engine::Vector3(), engine::Quaternion())))
            << c.tag;
        EXPECT_EQ(manager->GetModifiersLayerMask().value,
                  (c.tag == "Player" ? level.playerModifierMask : level.enemyModifierMask).value);
    }
}

TEST_F(BulletManagerTest, SetModifiersWithoutAListKeepsTheOldOnesAndAnEmptyListClearsThem) {
    RangedWeapon* weapon = MakeShooter<RangedWeapon>(
        "", [](RangedWeapon& w) { w.HitModifiers.push_back(std::make_shared<AttackBoostModifier>()); });
    BulletManager* manager = weapon->BulletManager();
    ASSERT_TRUE(manager->HasHitModifier<AttackBoostModifier>());
    // A null pointer means that there is no new list, so the current modifiers stay, while the
    // empty list passed below replaces them.
    manager->SetModifiers(nullptr);
    EXPECT_EQ(manager->HitModifiers().size(), 1u);
    const BulletManager::Modifiers empty;
    manager->SetModifiers(&empty);
    EXPECT_TRUE(manager->HitModifiers().empty());
    EXPECT_FALSE(manager->HasHitModifier<AttackBoostModifier>());
}

TEST_F(BulletManagerTest, DestroyBulletsOnOneManagerEndsTheProjectilesOfEveryManager) {
    RangedWeapon* first = MakeShooter();
    // MakeShooter overwrites the fixture's shooter, so the first one is kept to prove that the two
    // weapons have different owners.
    TestUnit* firstShooter = shooter;
    RangedWeapon* second = MakeShooter();
    ASSERT_NE(firstShooter, shooter);
    AProjectile* a = Fire(first);
    AProjectile* b = Fire(second);
    Frames(1);
    ASSERT_TRUE(first->BulletManager()->AnyProjectilesActive());
    ASSERT_TRUE(second->BulletManager()->AnyProjectilesActive());
    // Called on the first manager only, yet the projectile of the second must end as well: the
    // call is not limited to the manager's own shots.
    first->BulletManager()->DestroyBullets();
    EXPECT_FALSE(first->BulletManager()->AnyProjectilesActive());
    EXPECT_FALSE(second->BulletManager()->AnyProjectilesActive());
    EXPECT_FALSE(a->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
}

TEST_F(BulletManagerTest, ACopyDestroyedInFlightNoLongerCountsAsActive) {
    RangedWeapon* weapon = MakeShooter();
    BulletManager* manager = weapon->BulletManager();
    AProjectile* a = Fire(weapon);
    AProjectile* b = Fire(weapon);
    Frames(1);
    ASSERT_EQ(manager->ActiveProjectileCount(), 2u);
    // The object is destroyed directly instead of the projectile ending its flight, so the count
    // has to drop without the usual end of a shot.
    engine::Object::DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(manager->ActiveProjectileCount(), 1u);
    EXPECT_TRUE(manager->AnyProjectilesActive());
    engine::Object::DestroyImmediate(b->GetSceneObject());
    EXPECT_EQ(manager->ActiveProjectileCount(), 0u);
    EXPECT_FALSE(manager->AnyProjectilesActive()) << "a weapon that waits for its shots would wait for good";
    // Shots fired after go on counting, however many copies were lost before them.
    for (int i = 0; i < 70; ++i) Fire(weapon);
    // The two lost copies must leave no trace in the count: 70 new shots give 70, neither 68 nor
    // 72.
    EXPECT_EQ(manager->ActiveProjectileCount(), 70u);
}

TEST_F(BulletManagerTest, FlushFreesTheManagerAndItsChainNoLongerRuns) {
    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
    RangedWeapon* weapon = MakeShooter<RangedWeapon>(
        "", [](RangedWeapon& w) { w.HitModifiers.push_back(std::make_shared<AttackBoostModifier>()); });
    weapon->SetupWeapon(10.0f);
    AProjectile* shot = Fire(weapon);
    BulletManager* manager = weapon->BulletManager();
    // Flush drops the owner and the modifiers and ends the shot in flight, while the manager
    // object itself can still be queried.
    manager->Flush();
    EXPECT_FALSE(manager->HasOwner());
    EXPECT_TRUE(manager->HitModifiers().empty());
    EXPECT_FALSE(manager->AnyProjectilesActive());
    EXPECT_FALSE(shot->GetSceneObject()->ActiveSelf());
    // The hit is raised by hand, because the shot is already inactive and would not reach the
    // target. Were the manager's handler still connected, the target would record a hit.
    manager->ProjectileOnHit.Dispatch(shot, target->GetSceneObject()->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(target->hits.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
