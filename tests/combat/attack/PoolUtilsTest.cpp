/*
 * Checks how the pools for projectiles, hit effects and loot are filled before a run or a room
 * starts. The fixture loads prototypes from a fixture folder, registers level and loot records and
 * puts a Pools component on a scene object. A test sets defaults on those records or builds a map
 * of units to counts, calls PoolUtils, then reads the outcome back through the static SpawnPools
 * lookup. Defaults have to be in place before the prepare call that uses them. Preloads reduces a
 * spawn pool to a map of template names and counts, so one comparison also catches an unexpected
 * extra template.
 */
#include "combat/attack/PoolUtils.h"

#include "combat/records/Pools.h"
#include "combat/records/RangedWeaponRecord.h"
#include "combat/records/UnitRecord.h"
#include "runs/records/GameLevelManagerRecord.h"
#include "runs/records/LootManagerRecord.h"
#include "runs/records/LootVisualRecord.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "tests/core/services/GameTest.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Resources;
using engine::SceneObject;
using engine::Template;
using platform::spawnpool::SpawnPool;
using platform::spawnpool::SpawnPools;
using platform::spawnpool::TemplatePool;

class PoolUtilsTest : public GameTest {
protected:
    // The assets root comes first because paths such as "Archer" are resolved when a test loads
    // them. Pools is only added as a component, while the two records are registered by hand.
    PoolUtilsTest() {
        Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/core/pools");
        SceneObject* services = SceneObject::Create("Services");
        pools = services->AddComponent<Pools>();
        RegisterService<GameLevelManagerRecord>(&levelRecord);
        RegisterService<LootManagerRecord>(&lootRecord);
    }

    static SceneObject* Prototype(const std::string& path) { return Resources::Load<Template>(path)->Prototype(); }
    static UnitRecord* UnitOf(const std::string& path) { return Prototype(path)->GetComponent<UnitRecord>(); }

    // Preload per template name in one spawn pool.
    static std::map<std::string, int> Preloads(const std::string& spawnPool) {
        std::map<std::string, int> preloads;
        SpawnPool* pool = SpawnPools::Get(spawnPool);
        // A missing spawn pool reads as an empty map, so it fails a comparison with expected
        // entries instead of crashing the test.
        if (!pool) return preloads;
        // Despawned copies equal the preload only while nothing has been spawned from the pool, so
        // read this straight after preparing.
        for (const auto& t : pool->TemplatePools())
            preloads[t->Template()->GetSceneObject()->Name()] = static_cast<int>(t->DespawnedCount());
        return preloads;
    }
    // Call this for a spawn pool that exists. One without template pools passes with nothing
    // checked, so pair it with a check on the contents.
    static void ExpectCullSettings(const std::string& spawnPool) {
        for (const auto& t : SpawnPools::Get(spawnPool)->TemplatePools()) {
            EXPECT_FALSE(t->cullDespawned);
            EXPECT_EQ(t->cullAbove, 50);
            EXPECT_EQ(t->cullDelay, 30);
        }
    }

    // The destructor body runs before the members are destroyed, so both records are unregistered
    // while they are still alive.
    ~PoolUtilsTest() override {
        UnregisterService<LootManagerRecord>(&lootRecord);
        UnregisterService<GameLevelManagerRecord>(&levelRecord);
    }

    GameLevelManagerRecord levelRecord;
    GameLevelManagerRecord* level = &levelRecord;
    LootManagerRecord lootRecord;
    LootManagerRecord* loot = &lootRecord;
    Pools* pools = nullptr;
};

TEST_F(PoolUtilsTest, TheRunsPoolsArePreloadedFromTheDefaultTemplates) {
    level->defaultPlayerProjectile = Prototype("Arrow");
    loot->lootTemplate = Prototype("Coin")->GetComponent<LootVisualRecord>();
    PoolUtils::PreparePlayerProjectilePool();
    PoolUtils::PrepareLootItemsPool();

    EXPECT_EQ(Preloads(Pools::PlayerProjectilesPoolID), (std::map<std::string, int>{{"Arrow", 80}}));
    // Only the arrow was handed over as a default; its two hit effects are pooled by the same
    // prepare call.
    EXPECT_EQ(Preloads(Pools::PlayerHitsPoolID), (std::map<std::string, int>{{"Spark", 40}, {"Dust", 60}}));
    EXPECT_EQ(Preloads(Pools::LootItemsPoolID), (std::map<std::string, int>{{"Coin", 50}}));
    for (const std::string& name : {Pools::PlayerProjectilesPoolID, Pools::PlayerHitsPoolID, Pools::LootItemsPoolID})
        ExpectCullSettings(name);
    // The spawn pools live on the Pools service's object.
    EXPECT_EQ(SpawnPools::Get(Pools::LootItemsPoolID)->GetSceneObject(), pools->GetSceneObject());
}

TEST_F(PoolUtilsTest, WithoutADefaultPlayerProjectileBothPlayerPoolsStayEmpty) {
    PoolUtils::PreparePlayerProjectilePool();
    // These asserts are fatal because the lines below dereference the pools: with nothing to
    // preload, a spawn pool is still created, just empty.
    ASSERT_TRUE(SpawnPools::Exists(Pools::PlayerProjectilesPoolID));
    ASSERT_TRUE(SpawnPools::Exists(Pools::PlayerHitsPoolID));
    EXPECT_TRUE(SpawnPools::Get(Pools::PlayerProjectilesPoolID)->TemplatePools().empty());
    EXPECT_TRUE(SpawnPools::Get(Pools::PlayerHitsPoolID)->TemplatePools().empty());
    PoolUtils::PrepareLootItemsPool();
    EXPECT_TRUE(SpawnPools::Get(Pools::LootItemsPoolID)->TemplatePools().empty());
}

TEST_F(PoolUtilsTest, EnemyPoolsCountEveryUnitAndItsChildrenOnce) {
    PoolUtils::UnitCounts room;
    room[UnitOf("Archer")] = 2; // a ranged weapon with the default setup; 3 imps per archer
    PoolUtils::PrepareEnemyProjectilePools(room);

    // Two archers give 20 arrows, 10 each, and their 2 × 3 = 6 imps give 60 fireballs, again 10
    // each.
    EXPECT_EQ(Preloads(Pools::EnemyProjectilesPoolID), (std::map<std::string, int>{{"Arrow", 20}, {"Fireball", 60}}));
    EXPECT_EQ(Preloads(Pools::EnemyHitsPoolID), (std::map<std::string, int>{{"Spark", 10}, {"Dust", 10}}));
    ExpectCullSettings(Pools::EnemyProjectilesPoolID);
    ExpectCullSettings(Pools::EnemyHitsPoolID);
    // Insertion order: the archer's arrow before the imps' fireballs.
    EXPECT_EQ(
        SpawnPools::Get(Pools::EnemyProjectilesPoolID)->TemplatePools().front()->Template()->GetSceneObject()->Name(),
        "Arrow");
}

TEST_F(PoolUtilsTest, TheCallersCountsStayAndASecondCallGivesTheSamePools) {
    PoolUtils::UnitCounts room;
    room[UnitOf("Archer")] = 2;
    const PoolUtils::UnitCounts before = room;
    PoolUtils::PrepareEnemyProjectilePools(room);
    // If the 6 imps were written back into the caller's map, the second call would count them on
    // top of the children it works out again.
    EXPECT_EQ(room, before);
    const auto first = Preloads(Pools::EnemyProjectilesPoolID);
    // A handle, not the address: the new pool may well be allocated where the old one was.
    const engine::Ref<SpawnPool> old(SpawnPools::Get(Pools::EnemyProjectilesPoolID));

    PoolUtils::PrepareEnemyProjectilePools(room);
    EXPECT_EQ(Preloads(Pools::EnemyProjectilesPoolID), first);
    ASSERT_NE(SpawnPools::Get(Pools::EnemyProjectilesPoolID), nullptr);
    EXPECT_NE(engine::Ref<SpawnPool>(SpawnPools::Get(Pools::EnemyProjectilesPoolID)), old); // made anew
}

TEST_F(PoolUtilsTest, AChildListedTwiceAddsItsCountsWithAWarning) {
    engine::LogCapture log;
    // The capture has to exist before this call, since the warning comes from collecting the
    // children.
    const auto children = UnitOf("Twins")->AllPossibleChildren();
    EXPECT_TRUE(log.Contains("more than once"));
    ASSERT_EQ(children.Count(), 1u);
    // Both listings of the child merge into one entry holding their sum, 3. Two twins then bring 2
    // × 3 = 6 children, hence the 60 fireballs below at 10 each.
    EXPECT_EQ(children.begin()->second, 3);

    PoolUtils::UnitCounts room;
    room[UnitOf("Twins")] = 2;
    PoolUtils::PrepareEnemyProjectilePools(room);
    EXPECT_EQ(Preloads(Pools::EnemyProjectilesPoolID), (std::map<std::string, int>{{"Fireball", 60}}));
}

TEST_F(PoolUtilsTest, AWeaponWithoutAProjectileKeepsTheDefaultOnItsTemplateAndItsCopies) {
    level->defaultEnemyProjectile = Prototype("Bolt");
    PoolUtils::UnitCounts room;
    room[UnitOf("Grunt")] = 3;
    PoolUtils::PrepareEnemyProjectilePools(room);
    // Three grunts make 12 bolts, 4 each, and 15 sparks, 5 each.
    EXPECT_EQ(Preloads(Pools::EnemyProjectilesPoolID), (std::map<std::string, int>{{"Bolt", 12}}));
    EXPECT_EQ(Preloads(Pools::EnemyHitsPoolID), (std::map<std::string, int>{{"Spark", 15}}));

    // The default is written into the prototype's own weapon, not just used for counting, so a
    // copy instantiated afterwards carries it too.
    auto* onTemplate = Prototype("Grunt")->GetComponent<RangedWeaponRecord>();
    EXPECT_EQ(onTemplate->baseProjectile.Get(), Prototype("Bolt"));
    SceneObject* copy = engine::Instantiate(Resources::Load<Template>("Grunt"));
    EXPECT_EQ(copy->GetComponent<RangedWeaponRecord>()->baseProjectile.Get(), Prototype("Bolt"));
}

TEST_F(PoolUtilsTest, AWeaponWithNoProjectileAtAllIsLeftOutWithAWarning) {
    engine::LogCapture log;
    PoolUtils::UnitCounts room;
    // This needs a grunt prototype without a projectile: a default left on it by an earlier
    // preparation would be found, and no warning would come.
    room[UnitOf("Grunt")] = 1;
    PoolUtils::PrepareEnemyProjectilePools(room);
    EXPECT_TRUE(log.Contains("no usable projectile"));
    EXPECT_TRUE(SpawnPools::Get(Pools::EnemyProjectilesPoolID)->TemplatePools().empty());
}

TEST_F(PoolUtilsTest, WithoutThePoolsServiceThereIsNowhereToPutThem) {
    // Immediate destruction matters, because the service must already be gone when the next line
    // runs.
    engine::Object::DestroyImmediate(AGame::Service<Pools>());
    EXPECT_THROW(PoolUtils::InitPool(Pools::LootItemsPoolID), std::logic_error);
    EXPECT_THROW(PoolUtils::CreateTemplatePool(Prototype("Spark")->GetTransform(), "Nowhere", 1), std::logic_error);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
