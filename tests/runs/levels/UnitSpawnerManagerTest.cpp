/*
 * Checks how the manager gets a room's spawners ready and then runs them. PrepareSpawners
 * activates the spawners, creates the player at once, asks the flow for the kinds of each set,
 * attaches spawn effects, counts the enemies and fills the projectile pools from those counts.
 * SpawnAllSpawners comes after it and creates the remaining units. The fixture builds a small room
 * whose numbers can be worked out by hand, and the recording flow keeps each request for the tests
 * to compare.
 */
#include "runs/levels/UnitSpawnerManager.h"
#include "runs/levels/ClassicLevelMode.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/RandomUnitSpawner.h"

#include "tests/runs/levels/WaveRoomFixture.h"

#include "combat/attack/RangedWeapon.h"
#include "combat/attack/RegularProjectile.h"
#include "combat/records/Pools.h"
#include "combat/units/UnitData.h"

#include "platform/spawnpool/SpawnPools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A variant of a player spawner (inactive, under the manager), three random spawners present from the
// start and two wave segments of two specific spawners, over slimes and archers with a bow.
class UnitSpawnerManagerTest : public WaveRoomFixture {
protected:
    UnitSpawnerManagerTest() {
        engine::SceneObject::Create("Pools")->AddComponent<Pools>();
        // Room number 5 appears as stage 4 in the requests to the flow, one less than the number
        // set here.
        runData->SetNextRoomNumber(5);
        mode = &classic;
        manager = engine::SceneObject::Create("Spawners")->AddComponent<UnitSpawnerManager>();

        slime = EnemyTemplate("Slime");
        slime->unitData = Data("slime");
        archer = EnemyTemplate("Archer");
        archer->unitData = Data("archer");
        engine::SceneObject* bow = engine::SceneObject::Create("Bow");
        bow->GetTransform()->SetParent(archer->GetTransform(), false);
        auto* weapon = bow->AddComponent<RangedWeapon>();
        // Four projectiles per archer and two archers in the wave sets give the eight arrows
        // expected in the pool.
        weapon->projectilesPrepareSetup.Projectiles = 4;
        engine::SceneObject* arrow = engine::SceneObject::Create("Arrow");
        arrow->GetTransform()->SetParent(templates->GetTransform(), false);
        arrow->AddComponent<RegularProjectile>();
        weapon->baseProjectile = arrow;
        archer->weapons.emplace_back(weapon);
        // The flow answers with this one kind. It matches the group and type of the random
        // spawners, so all three of them become slimes.
        flow->kinds = {UnitSpecs("Forest", UnitType::Melee, slime)};

        playerTemplate = engine::SceneObject::Create("Hero");
        playerTemplate->GetTransform()->SetParent(templates->GetTransform(), false);
        level.playerTemplate = playerTemplate->AddComponent<TestPlayer>();
        engine::SceneObject* playerObject = engine::SceneObject::Create("PlayerSpawner");
        playerObject->GetTransform()->SetParent(manager->GetTransform(), false);
        player = playerObject->AddComponent<PlayerSpawner>();
        // The spawner starts inactive so that the test can see the manager activate it.
        playerObject->SetActive(false);

        effect = engine::SceneObject::Create("SpawnEffect");
        effect->GetTransform()->SetParent(templates->GetTransform(), false);
        effect->AddComponent<EnemySpawnEffect>();
        level.spawnEffectTemplate = effect;

        std::vector<ASpawner*> start{player};
        for (int i = 0; i < 3; ++i) start.push_back(Random());
        // A negative segment marks the spawners present from the start; the wave segments count
        // from 0. The player's spawner is part of this set.
        sets.emplace_back(-1, start);
        sets.emplace_back(0, std::vector<ASpawner*>{Specific(slime), Specific(archer)});
        sets.emplace_back(1, std::vector<ASpawner*>{Specific(archer), Specific(slime)});
    }

    static std::shared_ptr<UnitData> Data(const std::string& id) {
        auto data = engine::Asset::CreateInstance<UnitData>();
        // The counts returned by PrepareSpawners are grouped by this id, so the two templates need
        // different ones.
        data->analyticsID = AnalyticsID(id);
        return data;
    }
    ASpawner* Random() {
        auto* spawner = engine::SceneObject::Create("Random")->AddComponent<RandomUnitSpawner>();
        spawner->unitGroup = "Forest";
        spawner->unitType = UnitType::Melee;
        return spawner;
    }
    ASpawner* Specific(Unit* unit) {
        auto* spawner = engine::SceneObject::Create("Specific")->AddComponent<SpecificUnitSpawner>();
        spawner->SetUnitToSpawn(unit);
        return spawner;
    }
    // Joins the sets in their order, which is also the order in which the enemies are expected to
    // spawn.
    std::vector<ASpawner*> Spawners() const {
        std::vector<ASpawner*> all;
        for (const SpawnersSetup& set : sets) all.insert(all.end(), set.spawners.begin(), set.spawners.end());
        return all;
    }

    ClassicLevelMode classic;
    UnitSpawnerManager* manager = nullptr;
    WaveEnemy* slime = nullptr;
    WaveEnemy* archer = nullptr;
    engine::SceneObject* playerTemplate = nullptr;
    PlayerSpawner* player = nullptr;
    engine::SceneObject* effect = nullptr;
    std::vector<SpawnersSetup> sets;
};

TEST_F(UnitSpawnerManagerTest, PreparingMakesThePlayerFirstAsksEachSetsKindsAndCountsEverySegment) {
    // The expected values are written for untouched sets, so preparation runs once, before
    // anything is spawned.
    const UnitSpawnerManager::UnitsByAnalyticsId counts = manager->PrepareSpawners(sets);

    ASSERT_TRUE(player->AlreadySpawned());
    EXPECT_TRUE(player->GetSceneObject()->ActiveSelf());
    EXPECT_NE(dynamic_cast<TestPlayer*>(player->AlreadySpawnedUnit()), nullptr);
    for (ASpawner* spawner : Spawners()) {
        EXPECT_TRUE(spawner->GetSceneObject()->ActiveSelf());
        // After preparation the player is the one unit that exists. The other spawners are active
        // but still wait for SpawnAllSpawners.
        if (spawner != player) {
            EXPECT_FALSE(spawner->AlreadySpawned());
        }
    }

    ASSERT_EQ(flow->asks.size(), 3u);
    // The values are spawner count, stage and segment. The start set passes all four of its
    // spawners, the player's included, and its segment -1 is sent as 0.
    const RecordingFlow::Ask expected[] = {{4, 4, 0}, {2, 4, 0}, {2, 4, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(flow->asks[i].spawners, expected[i].spawners) << i;
        EXPECT_EQ(flow->asks[i].stage, expected[i].stage) << i;
        EXPECT_EQ(flow->asks[i].segment, expected[i].segment) << i;
    }

    std::vector<std::pair<std::string, int>> byId;
    for (const auto& [id, count] : counts) byId.emplace_back(id.id, count);
    // Slimes come from three random spawners and one specific spawner in each wave: 3 + 1 + 1 = 5.
    // Archers come to 1 + 1 = 2, and the player has no entry. Comparing vectors also checks the
    // order of the counts.
    EXPECT_EQ(byId, (std::vector<std::pair<std::string, int>>{{"slime", 5}, {"archer", 2}}));
}

TEST_F(UnitSpawnerManagerTest, OnlySegmentSpawnersGetASpawnEffectTurnedThirtyDegrees) {
    manager->PrepareSpawners(sets);
    for (const SpawnersSetup& set : sets) {
        for (ASpawner* spawner : set.spawners) {
            EnemySpawnEffect* attached = spawner->SpawnEffect();
            if (set.Segment < 0) {
                EXPECT_EQ(attached, nullptr);
                continue;
            }
            // The assertion ends the test on null, before the pointer is used below.
            ASSERT_NE(attached, nullptr);
            EXPECT_EQ(attached->GetTransform()->Parent(), spawner->GetTransform());
            const engine::Vector3 euler = attached->GetTransform()->Rotation().EulerAngles();
            // The angles are computed back from a floating-point rotation, so they are compared
            // with a small tolerance.
            EXPECT_NEAR(euler.x, 30.0f, 1e-3f);
            EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
            EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
        }
    }
}

TEST_F(UnitSpawnerManagerTest, TheEnemyProjectilePoolsArePreparedFromTheCountsByTemplate) {
    manager->PrepareSpawners(sets);
    // The pool is looked up after preparation, by the id that the enemy projectiles share.
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID);
    ASSERT_NE(pool, nullptr);
    // Nothing has been fired yet, so the despawned count of a template is the number of instances
    // made in advance. Slimes carry no weapon, which leaves "Arrow" as the single entry, with 2
    // archers * 4 projectiles = 8.
    std::map<std::string, int> preloads;
    for (const auto& templatePool : pool->TemplatePools())
        preloads[templatePool->Template()->GetSceneObject()->Name()] = static_cast<int>(templatePool->DespawnedCount());
    EXPECT_EQ(preloads, (std::map<std::string, int>{{"Arrow", 8}}));
}

TEST_F(UnitSpawnerManagerTest, SpawningAllSpawnsTheRestInOrderAndThePlayerNotAgain) {
    manager->PrepareSpawners(sets);
    // The pointer is kept so that a second player, created in place of the first, would be
    // noticed.
    Unit* hero = player->AlreadySpawnedUnit();
    manager->SpawnAllSpawners();
    EXPECT_EQ(player->AlreadySpawnedUnit(), hero);
    // One child under the player's spawner rules out an extra unit that was created without being
    // recorded.
    EXPECT_EQ(player->GetTransform()->ChildCount(), 1u);

    std::vector<Enemy*> expected;
    for (ASpawner* spawner : Spawners()) {
        // The player was created during preparation and is no enemy, so it has no place in the
        // expected list.
        if (spawner == player) continue;
        ASSERT_TRUE(spawner->AlreadySpawned());
        expected.push_back(UnitOf(*spawner));
    }
    // The enemies woke, and so registered, in the order they were spawned.
    EXPECT_EQ(classic.CurrentEnemies(), expected);
    // A spawned enemy hangs under its spawner in the scene. The check uses index 1 because index 0
    // of the start set is the player's spawner.
    EXPECT_EQ(UnitOf(*sets[0].spawners[1])->GetTransform()->Parent(), sets[0].spawners[1]->GetTransform());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
