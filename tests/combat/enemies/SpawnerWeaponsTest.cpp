/*
 * Tests two weapons that release a spawner's prepared batch when they attack and have the next
 * batch prepared at once. SupportSpawnerWeapon scatters the units over a ring and wakes them after
 * a delay, while TargetSpawnerWeapon puts them all in one place immediately. MakeArmed builds the
 * template, the carrier, its spawner and a weapon on a child object, and leaves the carrier and
 * spawner in members that the checks read. Whether a weapon can attack follows the spawner's room,
 * and the carrier's death destroys the spawner.
 */
#include "combat/enemies/Spawner.h"
#include "combat/enemies/SupportSpawnerWeapon.h"
#include "combat/enemies/TargetSpawnerWeapon.h"

#include "tests/combat/enemies/SpawnerFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SpawnerWeaponsTest : public SpawnerFixture {
protected:
    // Unlike the z of the attack points below this is not 0, so the checks on z show that units
    // take the owner's depth.
    static constexpr float kOwnerZ = -0.5f;

    // A carrier at (5, 5, kOwnerZ) turned a quarter about z, with a spawner of three imps at most
    // `maxUnits` and a weapon W on a child at (2.3, 0.2) of it.
    template <class W>
    W& MakeArmed(int maxUnits, const std::function<void(W&)>& configure = {}) {
        Enemy* imp = MakeTemplate();
        Spawner* spawner = nullptr;
        // Set inside the lambda, which MakeCarrier runs before it returns, so it is valid when
        // dereferenced at the end.
        W* weapon = nullptr;
        carrier = MakeCarrier<Spawner>({5.0f, 5.0f, kOwnerZ}, spawner, [&](Spawner& s) {
            s.unitsToSpawn = {imp};
            s.spawnMode = SpawnMode::RandomFromUnits;
            s.numberToSpawn = 3;
            s.maxSpawnedUnits = maxUnits;
            s.GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
            engine::SceneObject* arm = engine::SceneObject::Create("Summoner");
            // False keeps the local values instead of the world pose, so the arm follows the
            // carrier's quarter turn: its offset 2.3, 0.2 becomes -0.2, 2.3 in the world, which
            // puts it at 4.8, 7.3.
            arm->GetTransform()->SetParent(s.GetTransform(), false);
            arm->GetTransform()->SetLocalPosition({2.3f, 0.2f, 0.0f});
            weapon = arm->AddComponent<W>();
            weapon->attachedSpawner = &s;
            // Comes last, so a test can override anything set above.
            if (configure) configure(*weapon);
        });
        attached = spawner;
        return *weapon;
    }
    // An effect template whose particle system, on a child, does not play by itself.
    engine::SceneObject* MakeEffect() {
        // Stays open until the return, so playOnAwake is off before the batch ends. A copy found
        // playing later was therefore started by the weapon.
        engine::ConstructionBatch batch;
        engine::SceneObject* effect = engine::SceneObject::Create("Puff");
        engine::SceneObject* sparks = engine::SceneObject::Create("Sparks");
        sparks->GetTransform()->SetParent(effect->GetTransform(), false);
        sparks->AddComponent<engine::ParticleSystem>()->Main().playOnAwake = false;
        effect->GetTransform()->SetPosition({30.0f, 30.0f, 0.0f});
        return effect;
    }
    static std::vector<engine::ParticleSystem*> EffectCopies() {
        std::vector<engine::ParticleSystem*> copies;
        for (engine::ParticleSystem* system : engine::SceneObject::FindObjectsOfType<engine::ParticleSystem>()) {
            const engine::Transform* parent = system->GetTransform()->Parent();
            // Copies are told by the name of their root; the template is named without the suffix
            // and so is left out.
            if (parent && parent->GetSceneObject()->Name() == "Puff(Clone)") copies.push_back(system);
        }
        return copies;
    }
    // Includes units that are still hidden or already dead, as the spawner keeps both in its list.
    std::vector<DamagableUnit*> Released() const {
        std::vector<DamagableUnit*> units;
        for (const engine::Ref<DamagableUnit>& unit : attached->SpawnedUnits()) units.push_back(unit.Get());
        return units;
    }

    Enemy* carrier = nullptr;
    Spawner* attached = nullptr;
};

TEST_F(SpawnerWeaponsTest, TheSupportWeaponScattersTheBatchOnNodesOfTheRingAndStartsItAfterTheDelay) {
    engine::SceneObject* effect = MakeEffect();
    SupportSpawnerWeapon& weapon = MakeArmed<SupportSpawnerWeapon>(5, [&](SupportSpawnerWeapon& w) {
        // Local to the carrier: the quarter turn takes 1, 0 to 0, 1, so the ring's centre lies at
        // 5, 6 in the world.
        w.spawnCenter = {1.0f, 0.0f, 0.0f};
        w.innerSpawnRadius = 1.0f;
        w.outerSpawnRadius = 2.0f;
        w.spawnEffect = effect;
    });
    driver.Step();
    ASSERT_EQ(attached->PreparedUnits().size(), 3u) << "its first batch, at its first frame";
    // Copied before the attack, which refills the spawner's list with the next batch.
    const std::vector<engine::Ref<DamagableUnit>> first = attached->PreparedUnits();
    ASSERT_TRUE(weapon.CanAttack());
    weapon.Attack(engine::Vector3(9.0f, 9.0f, 0.0f));
    EXPECT_TRUE(weapon.IsAttacking());
    EXPECT_EQ(attached->PreparedUnits().size(), 3u) << "the next batch is prepared at once";
    const std::vector<DamagableUnit*> released = Released();
    ASSERT_EQ(released.size(), 3u);
    for (std::size_t i = 0; i < released.size(); ++i) {
        EXPECT_EQ(released[i], first[i].Get());
        EXPECT_FALSE(released[i]->GetSceneObject()->ActiveSelf()) << "not before the delay";
    }
    const std::vector<engine::ParticleSystem*> effects = EffectCopies();
    ASSERT_EQ(effects.size(), 3u);
    for (engine::ParticleSystem* system : effects) {
        EXPECT_TRUE(system->IsPlaying());
        const engine::Quaternion expected = engine::Quaternion::Euler(-160.0f, 0.0f, 0.0f);
        EXPECT_NEAR(engine::Quaternion::Angle(system->GetTransform()->Parent()->Rotation(), expected), 0.0f, 0.1f);
    }

    // No frame has run since the attack, so the time returned is the whole delay.
    const float activeAfter = RunUntil([&] { return released[0]->GetSceneObject()->ActiveSelf(); }, 2.0f);
    EXPECT_NEAR(activeAfter, weapon.spawnDelay, 0.03f);
    EXPECT_FALSE(weapon.IsAttacking());
    // The centre: (1, 0) in the carrier's turned frame.
    const engine::Vector3 centre{5.0f, 6.0f, kOwnerZ};
    for (std::size_t i = 0; i < released.size(); ++i) {
        const engine::Vector3 p = released[i]->GetTransform()->Position();
        EXPECT_TRUE(OnNode(p)) << p.x << "," << p.y;
        // A node lies at most half a cell's diagonal from the point drawn.
        EXPECT_GE(PlanarDistance(p, centre), 1.0f - 0.71f);
        // 0.71 is half the square root of 2, rounded up, for cells one unit wide. A unit may thus
        // stand from 0.29 to 2.71 away from the centre.
        EXPECT_LE(PlanarDistance(p, centre), 2.0f + 0.71f);
        EXPECT_FLOAT_EQ(p.z, kOwnerZ);
        EXPECT_TRUE(released[i]->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(Starts(released[i]), 1);
        // Exact comparison works because the unit and its effect are placed on the same node; z is
        // left out.
        const bool effectThere = std::any_of(effects.begin(), effects.end(), [&](engine::ParticleSystem* system) {
            const engine::Vector3 at = system->GetTransform()->Parent()->Position();
            return at.x == p.x && at.y == p.y;
        });
        EXPECT_TRUE(effectThere) << "an effect stands where each unit comes";
    }
    driver.Run(3);
    for (DamagableUnit* unit : released) EXPECT_TRUE(unit->Ready());
}

TEST_F(SpawnerWeaponsTest, StoppingTheAttackDoesNotLeaveAReleasedBatchHidden) {
    SupportSpawnerWeapon& weapon = MakeArmed<SupportSpawnerWeapon>(5);
    driver.Step();
    weapon.Attack(engine::Vector3(9.0f, 9.0f, 0.0f));
    driver.Run(10);
    weapon.StopAttack();
    EXPECT_FALSE(weapon.IsAttacking());
    // Lets the delay run out after the stop, by when the units must have appeared all the same.
    driver.Run(60);
    for (DamagableUnit* unit : Released()) EXPECT_TRUE(unit->GetSceneObject()->ActiveSelf());
}

TEST_F(SpawnerWeaponsTest, ASpawnerWeaponCannotAttackWhileItsSpawnerHasNoRoom) {
    struct Case {
        bool support;
        int maxUnits;
    };
    // With a limit of 3 the first batch fills the spawner. With 4 there is room at 3 living,
    // though another batch would make 6.
    for (const Case c : {Case{true, 3}, Case{false, 3}, Case{true, 4}, Case{false, 4}}) {
        Weapon* weapon = c.support ? static_cast<Weapon*>(&MakeArmed<SupportSpawnerWeapon>(c.maxUnits))
                                   : static_cast<Weapon*>(&MakeArmed<TargetSpawnerWeapon>(c.maxUnits));
        driver.Step();
        EXPECT_TRUE(weapon->CanAttack());
        weapon->Attack(engine::Vector3(9.0f, 9.0f, 0.0f));
        // Outlasts the support weapon's delay, so CanAttack answers for the room left and not for
        // an attack under way.
        driver.Run(60);
        EXPECT_EQ(weapon->CanAttack(), c.maxUnits > 3) << c.support << " " << c.maxUnits;
        // The living count falls without a frame in between: under the limit of 3 it is now 2, so
        // there is room again.
        Released().front()->DieImmediately();
        EXPECT_TRUE(weapon->CanAttack()) << "one died";
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

TEST_F(SpawnerWeaponsTest, TheTargetWeaponPutsTheBatchOnTheNodeNearestItsAttackRoot) {
    TargetSpawnerWeapon& weapon = MakeArmed<TargetSpawnerWeapon>(5);
    driver.Step();
    // The attack point 9, 9 plays no part: all three units land on the one node chosen by the
    // weapon's own object.
    weapon.Attack(engine::Vector3(9.0f, 9.0f, 0.0f));
    EXPECT_FALSE(weapon.IsAttacking()) << "done at once";
    EXPECT_EQ(attached->PreparedUnits().size(), 3u) << "the next batch";
    const std::vector<DamagableUnit*> released = Released();
    ASSERT_EQ(released.size(), 3u);
    // The weapon's object: (2.3, 0.2) in the carrier's turned frame, (4.8, 7.3); its node's centre.
    for (DamagableUnit* unit : released) {
        const engine::Vector3 p = unit->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.x, 4.5f);
        EXPECT_FLOAT_EQ(p.y, 7.5f);
        EXPECT_FLOAT_EQ(p.z, kOwnerZ);
        EXPECT_TRUE(unit->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(Starts(unit), 1);
    }
}

TEST_F(SpawnerWeaponsTest, TheOwnersDeathDestroysTheSpawnerAndLaterAttacksOfTheTargetWeaponDoNothing) {
    for (const bool support : {true, false}) {
        Weapon* weapon = support ? static_cast<Weapon*>(&MakeArmed<SupportSpawnerWeapon>(5))
                                 : static_cast<Weapon*>(&MakeArmed<TargetSpawnerWeapon>(5));
        driver.Step();
        const std::vector<engine::Ref<DamagableUnit>> prepared = attached->PreparedUnits();
        carrier->DieImmediately();
        EXPECT_TRUE(attached->SpawnerDestroyed()) << support;
        for (const engine::Ref<DamagableUnit>& unit : prepared) EXPECT_TRUE(unit->IsDead());
        if (!support) {
            // A destroyed spawner can still prepare when called directly. With 3 units waiting, an
            // attack that releases nothing was held back by the destroyed spawner and not by an
            // empty batch.
            attached->PrepareUnits();
            weapon->Attack(engine::Vector3(9.0f, 9.0f, 0.0f));
            EXPECT_TRUE(attached->SpawnedUnits().empty()) << "nothing released";
            EXPECT_EQ(attached->PreparedUnits().size(), 3u);
        }
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
