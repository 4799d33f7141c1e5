/*
 * Exercises the combat fight harness through its public surface: what construction leaves in
 * place, when the fight begins, how bullet managers pass from a dead owner to a new one, and how a
 * failed build cleans up. Each test builds its own harness from the fixture's room options and
 * moves time only with Run or Step. Results are read from the harness's counters, logs and level
 * object.
 */
#include "tests/combat/fight/FightFixture.h"

#include "combat/attack/BulletManager.h"
#include "combat/records/Pools.h"
#include "combat/units/Enemy.h"

#include "core/services/DefaultGame.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class FightHarnessTest : public FightFixture {};

TEST_F(FightHarnessTest, TheRoomLoadsItsPlayerCharacterAndFiftyEnemiesWithTheirPools) {
    FightHarness fight(RoomOptions());
    ASSERT_NE(fight.Hero(), nullptr);
    EXPECT_EQ(fight.Level().player, fight.Hero());
    EXPECT_EQ(fight.Level().joystick, fight.Joystick());
    ASSERT_EQ(fight.Enemies().size(), 50u);
    EXPECT_EQ(fight.Level().enemies.size(), 50u);
    EXPECT_EQ(fight.Counts().awaken, 50);
    for (const char* name : {"Shooter", "Brute", "Bomber"}) {
        int placed = 0;
        // With a start position of 0, rfind can match only at index 0, so this is a "begins with"
        // test that also accepts a suffix after the kind's name. The bool adds 0 or 1.
        for (const auto& log : fight.Enemies()) placed += log.enemy->GetSceneObject()->Name().rfind(name, 0) == 0;
        EXPECT_GT(placed, 0) << name;
    }
    // The player character's arrows and the three kinds' shots each have a filled pool.
    for (const std::string* name : {&Pools::PlayerProjectilesPoolID, &Pools::EnemyProjectilesPoolID}) {
        const platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*name);
        ASSERT_NE(pool, nullptr) << *name;
        EXPECT_FALSE(pool->TemplatePools().empty()) << *name;
    }
    EXPECT_TRUE(fight.PoolsWhole());
    EXPECT_EQ(fight.ActiveProjectiles(), 0u);
    EXPECT_EQ(Warnings(), "");
}

TEST_F(FightHarnessTest, GamePlayStartsASecondAfterTheLoadAndTheFightGetsGoing) {
    FightHarness fight(RoomOptions());
    // 55 frames stop short of the delay and 65 pass it, so the two checks bracket the dispatch.
    // The start time stays negative until then.
    fight.Run(55);
    EXPECT_LT(fight.StartGamePlayTime(), 0.0f) << "not before its second";
    for (const auto& log : fight.Enemies()) EXPECT_FALSE(log.enemy->Ready());
    fight.Run(10);
    // The dispatch can only happen at the start of a frame, hence a tolerance of one frame.
    EXPECT_NEAR(fight.StartGamePlayTime() - fight.LoadTime(), FightHarness::StartGamePlayDelay,
                FightHarness::FrameTime);
    fight.Run(180);
    EXPECT_EQ(fight.Counts().started, 50);
    int ready = 0;
    for (const auto& log : fight.Enemies()) ready += log.enemy->Ready();
    EXPECT_EQ(ready, 50);
    EXPECT_FALSE(fight.Shots().empty());
    EXPECT_GT(fight.Counts().tookDamage, 0);
    EXPECT_EQ(Warnings(), "");
}

TEST_F(FightHarnessTest, ABulletManagerWhoseOwnerIsGoneIsBoundAgainBeforeANewOneIsMade) {
    FightHarness fight(RoomOptions());
    Enemy* first = fight.Enemies()[0].enemy.Get();
    Enemy* second = fight.Enemies()[1].enemy.Get();
    ASSERT_NE(fight.Level().CreateUnitBulletManager(first, nullptr), nullptr);
    // Gathered by owner instead of from the returned pointer, so managers this enemy was given
    // while the room loaded are counted as well.
    std::vector<BulletManager*> firsts;
    for (BulletManager* manager : fight.Level().bulletManagers)
        if (manager->Owner() == first) firsts.push_back(manager);
    const std::size_t made = fight.Level().bulletManagers.size();
    BulletManager* bound = fight.Level().CreateUnitBulletManager(second, nullptr);
    EXPECT_EQ(std::count(firsts.begin(), firsts.end(), bound), 0) << "those are still bound to their owner";
    EXPECT_EQ(fight.Level().bulletManagers.size(), made + 1);
    // Out of the run service's lists first, as a dead enemy leaves them.
    for (std::vector<Enemy*>* list : {&fight.Level().enemies, &fight.Level().currentEnemies}) std::erase(*list, first);
    engine::Object::Destroy(first->GetSceneObject());
    // This frame lets the destruction take effect, so the old managers' owner reads as gone at the
    // next request.
    fight.Step();
    BulletManager* again = fight.Level().CreateUnitBulletManager(second, nullptr);
    EXPECT_EQ(std::count(firsts.begin(), firsts.end(), again), 1);
    EXPECT_EQ(again->Owner(), second);
    // Still one more than before: the second request took over an existing manager and added none.
    EXPECT_EQ(fight.Level().bulletManagers.size(), made + 1);
}

TEST_F(FightHarnessTest, AMissingFixturesFolderFailsNamingItAndLeavesNothingBehind) {
    FightHarness::Options options = RoomOptions();
    // The first asset that Build requires fails to load, and the message holds the assets root,
    // which is where "Nowhere" comes from.
    options.fixtures += "/Nowhere";
    try {
        FightHarness fight(options);
        FAIL() << "built without its fixtures";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
    }
    // The game object is created before Build runs, so finding none shows that the failed
    // constructor reset the world.
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<DefaultGame>(true), nullptr);
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<Enemy>(true), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
