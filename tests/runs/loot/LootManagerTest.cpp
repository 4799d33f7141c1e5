/*
 * Drives a LootManager through the stages of a run: sharing experience and rewards over the rooms,
 * handing loot to enemies, and throwing it on the ground when one dies. Room rewards need a
 * started world and its reward definitions before InitializeDrops, which stores a list in the run
 * data, indexed by room number. Enemy loot needs an entered room before GenerateLoot, which fills
 * the enemies' loot lists; PutSomeLootOnGround empties such a list again. The last test covers the
 * sprite holders by whose names drops are written.
 */
#include "runs/loot/LootManager.h"

#include "runs/levels/IDailyTaskBundle.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceExperience.h"
#include "runs/loot/LootResourceHealing.h"
#include "runs/worlds/SimpleGameBundle.h"
#include "tests/runs/loot/LootFixture.h"

#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Loot = std::vector<std::shared_ptr<LootResource>>;

// Counts the healing drops of exactly this percentage, so that boss healing and ordinary health
// drops are asked for separately; other kinds fail the cast and are skipped.
int Healing(const Loot& list, int percentage) {
    int count = 0;
    for (const auto& resource : list)
        if (const auto* healing = dynamic_cast<const LootResourceHealing*>(resource.get()))
            count += healing->HealPercentage == percentage ? 1 : 0;
    return count;
}

// Sums over the whole room because the tests fix how many drops there are, not which enemy
// receives them.
int HealingOf(const std::vector<Enemy*>& enemies, int percentage) {
    int count = 0;
    for (Enemy* enemy : enemies) count += Healing(enemy->LootList(), percentage);
    return count;
}

// A daily task's bundle around a flow, with a reward or none.
class TaskBundle : public SimpleGameBundle, public IDailyTaskBundle {
public:
    TaskBundle(std::shared_ptr<ILevelFlow> flow, std::shared_ptr<IRewardDefinition> reward)
        : SimpleGameBundle(nullptr, std::move(flow)), _reward(std::move(reward)) {}
    std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const override { return {}; }
    int SkillSelectCount() const override { return 1; }
    std::shared_ptr<IDailyTask> Definition() const override { return nullptr; }
    // Writes reward even when there is none, so on false the caller holds null rather than its old
    // value.
    bool TryGetRewardForWorld(const GameWorld*, std::shared_ptr<IRewardDefinition>& reward) const override {
        reward = _reward;
        return reward != nullptr;
    }

private:
    std::shared_ptr<IRewardDefinition> _reward;
};

class LootManagerTest : public LootFixture {};

TEST_F(LootManagerTest, TheExperiencePerRoomSharesTheLevelsExperienceOverTheCombatRooms) {
    // The total shared out here is 17100, not the 17000 passed in: 17100 / 20 = 855. Without
    // combat rooms the result is 0 instead of a division by zero.
    EXPECT_EQ(LootManager::ExperiencePerRoom(17000.0f, 20), 855);
    EXPECT_EQ(LootManager::ExperiencePerRoom(17000.0f, 0), 0);
    // 17100 / 40 = 427.5: halves away from zero.
    EXPECT_EQ(LootManager::ExperiencePerRoom(17000.0f, 40), 428);

    // The room count has to be set before InitializeExpScaling, which works out the value the
    // getter returns.
    StartWorld({RoomType::CombatRoom}).combatRoomCountToMaxLevel = 20;
    loot->InitializeExpScaling();
    EXPECT_EQ(loot->ExperiencePerRoom(), 855);
}

TEST_F(LootManagerTest, AClassicRunGivesEachCombatRoomItsBucketAndEachBossRoomAFreshRoll) {
    StartWorld({RoomType::CombatRoom, RoomType::CombatRoom, RoomType::BossRoom, RoomType::BlessingRoom,
                RoomType::CombatRoom, RoomType::BossRoom});
    // Both definitions must be set before InitializeDrops: the run reward reaches the combat rooms
    // through the divider, the boss reward is rolled anew for each boss room.
    world->SetRunRewardsDefinition(GoldReward(100));
    world->SetBossRunRewardsDefinition(GoldReward(50));

    loot->InitializeDrops();
    const auto& rewards = runData->GeneratedRewardsForRun();
    ASSERT_NE(rewards, nullptr);
    // Room numbers 0 to LevelCount (5): six entries; combat buckets summed by currency.
    const std::vector<int> expected{11, 12, 50, -1, 13, 50};
    // The blessing room keeps its slot without a reward (-1), so the third combat room finds its
    // 13 at index 4, its room number, and not at index 3.
    ASSERT_EQ(rewards->size(), expected.size());
    for (std::size_t room = 0; room < expected.size(); ++room)
        EXPECT_EQ(GoldOf((*rewards)[room]), expected[room]) << room;
    // The two boss rooms hold different objects although both are worth 50, while the divider ran
    // once for the whole run.
    EXPECT_NE((*rewards)[2], (*rewards)[5]);
    EXPECT_EQ(divider->divisions, 1);
}

TEST_F(LootManagerTest, AnEmptyRollLeavesTheCombatRoomsEmptyAndStillRollsTheBosses) {
    StartWorld({RoomType::CombatRoom, RoomType::BossRoom});
    world->SetRunRewardsDefinition(GoldReward(100));
    world->SetBossRunRewardsDefinition(GoldReward(50));
    // Makes the roll come out empty: the combat slot must then be null, while the list keeps its
    // two entries and the boss room still gets 50.
    divider->yields = false;

    loot->InitializeDrops();
    const auto& rewards = runData->GeneratedRewardsForRun();
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0], nullptr);
    EXPECT_EQ(GoldOf((*rewards)[1]), 50);
}

TEST_F(LootManagerTest, WithoutARunRewardOrInAnotherModeTheRunHasNoRoomRewards) {
    StartWorld({RoomType::CombatRoom, RoomType::BossRoom});
    loot->InitializeDrops();
    ASSERT_NE(runData->GeneratedRewardsForRun(), nullptr);
    EXPECT_TRUE(runData->GeneratedRewardsForRun()->empty());

    // A flow without combat rooms divides nothing: the divider takes one bucket at least.
    StartWorld({RoomType::BossRoom, RoomType::BlessingRoom});
    world->SetRunRewardsDefinition(GoldReward(100));
    loot->InitializeDrops();
    // No combat room means no bucket to ask for, so the divider is not called, yet the list still
    // gets a slot for each of the two rooms.
    EXPECT_EQ(divider->divisions, 0);
    EXPECT_EQ(runData->GeneratedRewardsForRun()->size(), 2u);

    // The final check compares pointers, so it would notice even a new list of equal size. In
    // daily-task mode, with no bundle applied by this test, InitializeDrops must leave the list in
    // place.
    auto kept = std::make_shared<RunDataManager::RewardList>(3);
    runData->SetGeneratedRewardsForRun(kept);
    runData->SetCurrentGameModeType(GameModeType::DailyTask);
    loot->InitializeDrops();
    EXPECT_EQ(runData->GeneratedRewardsForRun(), kept);
}

TEST_F(LootManagerTest, ADailyTaskSpreadsItsRewardByTheRoomWeightsInOrder) {
    StartWorld({RoomType::CombatRoom});
    auto taskFlow = engine::Asset::CreateInstance<LevelFlowDefinition>();
    for (const RoomType type : {RoomType::CombatRoom, RoomType::BossRoom, RoomType::CombatRoom})
        taskFlow->flow.push_back(LevelType{type});
    runData->SetCurrentGameModeType(GameModeType::DailyTask);
    // The mode and the bundle must both be in place before InitializeDrops. The slots then follow
    // the task's flow of three rooms, not the world's single room.
    modes->ApplyModeBundle(std::make_shared<TaskBundle>(taskFlow, GoldReward(100)));

    loot->InitializeDrops();
    // Weights 1, 3, 1: buckets 11 | 12 + 13 + 14 | 15.
    const auto& rewards = runData->GeneratedRewardsForRun();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ(GoldOf((*rewards)[0]), 11);
    // The boss room spans three of the five buckets, 12 + 13 + 14 = 39, which moves the last
    // combat room on to bucket 15.
    EXPECT_EQ(GoldOf((*rewards)[1]), 39);
    EXPECT_EQ(GoldOf((*rewards)[2]), 15);

    // A task without a reward leaves the previous list.
    modes->ApplyModeBundle(std::make_shared<TaskBundle>(taskFlow, nullptr));
    // A copy of the pointer: a reference might follow a replaced list, and the comparison would
    // then hold whatever happened.
    const auto previous = runData->GeneratedRewardsForRun();
    loot->InitializeDrops();
    EXPECT_EQ(runData->GeneratedRewardsForRun(), previous);
}

TEST_F(LootManagerTest, BossRoomsAndTheRoomAfterABossCarryExtraHealing) {
    // Room 0 is a boss room: the room before it (-1) is no boss room, and preparing it does not fail.
    StartWorld(
        {RoomType::BossRoom, RoomType::CombatRoom, RoomType::CombatRoom, RoomType::BossRoom, RoomType::BossRoom});
    levels->enemyHealthDropChance = 0.0f;
    // Two rules add up: a boss room earns one healing drop, and a room directly after a boss room
    // earns one. Room 1 gets 0 + 1, room 3 gets 1 + 0, and room 4, a boss room after a boss room,
    // gets 1 + 1 = 2.
    const struct {
        int room;
        RoomType type;
        int drops;
    } cases[] = {{0, RoomType::BossRoom, 1},
                 {1, RoomType::CombatRoom, 1},
                 {2, RoomType::CombatRoom, 0},
                 {3, RoomType::BossRoom, 1},
                 {4, RoomType::BossRoom, 2}};
    for (const auto& c : cases) {
        // New enemies for each row, as loot handed out in an earlier row would otherwise be
        // counted again.
        const std::vector<Enemy*> enemies{MakeEnemy(), MakeEnemy()};
        EnterRoom(c.room);
        const RoomInfo info = Room(c.type, enemies);
        EXPECT_NO_THROW(loot->GenerateLoot(&info)) << c.room;
        EXPECT_EQ(HealingOf(enemies, LootManager::BossHealthDropPercentage), c.drops) << c.room;
    }
    // The room after the last room's boss gets nothing more.
    StartWorld({RoomType::CombatRoom, RoomType::BossRoom});
    const std::vector<Enemy*> enemies{MakeEnemy()};
    // Room 2 lies past the flow's last index, 1, so the boss room before it earns nothing.
    EnterRoom(2);
    const RoomInfo info = Room(RoomType::CombatRoom, enemies);
    loot->GenerateLoot(&info);
    EXPECT_EQ(HealingOf(enemies, LootManager::BossHealthDropPercentage), 0);
}

TEST_F(LootManagerTest, AHealthDropGoesToOneEnemyWhenTheChanceBeatsTheDraw) {
    StartWorld({RoomType::CombatRoom, RoomType::CombatRoom, RoomType::SpecialRoom});
    // The two extremes make the random draw predictable: 100 gives one drop for the whole room,
    // not one per enemy, and 0 gives none. The special room gets none even at 100.
    const struct {
        float chance;
        RoomType type;
        int drops;
    } cases[] = {
        {100.0f, RoomType::CombatRoom, 1}, {0.0f, RoomType::CombatRoom, 0}, {100.0f, RoomType::SpecialRoom, 0}};
    for (const auto& c : cases) {
        levels->enemyHealthDropChance = c.chance;
        const std::vector<Enemy*> enemies{MakeEnemy(), MakeEnemy(), MakeEnemy()};
        EnterRoom(1);
        const RoomInfo info = Room(c.type, enemies);
        loot->GenerateLoot(&info);
        EXPECT_EQ(HealingOf(enemies, LootManager::HealthDropPercentage), c.drops) << c.chance;
    }
    // A room without starting enemies gets nothing and does not draw an enemy.
    const RoomInfo empty = Room(RoomType::CombatRoom, {});
    EXPECT_NO_THROW(loot->GenerateLoot(&empty));
}

TEST_F(LootManagerTest, MaterialsGoToTheBossAsRareDropsAndTheGoldIsKeptForLaterRooms) {
    StartWorld({RoomType::CombatRoom, RoomType::BossRoom, RoomType::CombatRoom});
    levels->enemyHealthDropChance = 0.0f;
    Enemy* minion = MakeEnemy("Minion");
    Enemy* boss = MakeEnemy("Boss", true);
    // The reward splits by currency: the 70 gold is remembered for the room, while the 5 gems
    // become a rare drop.
    EnterRoom(1, Reward(70, 5));
    const RoomInfo bossRoom = Room(RoomType::BossRoom, {minion, boss});
    loot->GenerateLoot(&bossRoom);
    EXPECT_EQ(loot->GoldPerRoom(), 70);
    ASSERT_EQ(boss->LootList().size(), 2u); // the material and the boss room's healing
    // Searched by type, so the test does not depend on the order of the two drops in the list.
    std::shared_ptr<LootResourceCurrency> material;
    for (const auto& resource : boss->LootList())
        if (auto currency = std::dynamic_pointer_cast<LootResourceCurrency>(resource)) material = currency;
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->CurrencyDefinition, gems);
    EXPECT_EQ(material->Value, 5);
    EXPECT_TRUE(material->IsRare);
    EXPECT_FLOAT_EQ(material->OnGroundSize, LootManager::MaterialDropSize);

    // A room whose reward holds no gold keeps the last room's gold.
    EnterRoom(2, Reward(0, 3));
    const std::vector<Enemy*> enemies{MakeEnemy()};
    const RoomInfo next = Room(RoomType::CombatRoom, enemies);
    loot->GenerateLoot(&next);
    EXPECT_EQ(loot->GoldPerRoom(), 70);
}

TEST_F(LootManagerTest, ADyingEnemyThrowsItsLootThenCoinsThenOrbsAndEndsEmpty) {
    StartWorld({RoomType::CombatRoom});
    EnterRoom(0);
    Enemy* enemy = MakeEnemy();
    // Put on the list before the enemy dies, so the coins and orbs come behind it and it is thrown
    // last.
    auto material = std::make_shared<LootResourceCurrency>(CurrencyAmountInt(gems, 4),
                                                           std::shared_ptr<engine::Sprite>(), 1.8f, true);
    enemy->LootList().push_back(material);

    loot->PutSomeLootOnGround(enemy);
    EXPECT_TRUE(enemy->LootList().empty());
    const auto& thrown = loot->RoomDroppedLootResources();
    ASSERT_EQ(thrown.size(), 6u);
    // Thrown from the end of the list: two orbs, three coins, then the material.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NE(dynamic_cast<LootResourceExperience*>(thrown[i].get()), nullptr);
    for (std::size_t i = 2; i < 5; ++i) {
        const auto* coin = dynamic_cast<LootResourceCurrency*>(thrown[i].get());
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->CurrencyDefinition, gold);
        EXPECT_FALSE(coin->IsRare);
    }
    EXPECT_EQ(thrown[5], material);
    EXPECT_TRUE(loot->HasCurrentRoomAnyDrop());
    ASSERT_EQ(loot->LootVisuals().size(), 6u);
    for (const LootVisual* visual : loot->LootVisuals()) {
        const engine::Vector3 at = visual->GetTransform()->Position();
        EXPECT_FLOAT_EQ(at.z, LootManager::DropZ);
    }

    // A daily-task run drops no orbs.
    runData->SetCurrentGameModeType(GameModeType::DailyTask);
    // This enemy carries no material and the mode rules out orbs, so its 3 coins alone take the
    // total from 6 to 9; the list keeps growing from one death to the next.
    Enemy* second = MakeEnemy();
    loot->PutSomeLootOnGround(second);
    EXPECT_EQ(loot->RoomDroppedLootResources().size(), 9u);
}

TEST_F(LootManagerTest, LoadingRegistersTheThreeSpriteHoldersSoThatWrittenDropsNameThem) {
    // Loading must have filled the shared dictionary, which finds a sprite holder under its name;
    // written drops contain that name and not the sprite.
    const std::shared_ptr<AssetDictionary>& dictionary = SharedJsonSerializer::GlobalAssetConverter().Dictionary();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->Find("HealthLoot"), loot->healthLoot);
    EXPECT_EQ(dictionary->Find("MoneyLoot"), loot->moneyLoot);
    EXPECT_EQ(dictionary->Find("ExperienceLoot"), loot->experienceLoot);

    const std::vector<std::shared_ptr<LootResource>> drops{
        std::make_shared<LootResourceExperience>(0, loot->experienceLoot),
        std::make_shared<LootResourceHealing>(LootManager::HealthDropPercentage, loot->healthLoot)};
    // The exact text also fixes the key order, with $type first, and shows that neither the
    // experience amount nor the healing percentage is written.
    EXPECT_EQ(SharedJsonSerializer::Serializer().Serialize(drops),
              R"([{"$type":"EXP","_spriteObjectReference":"ExperienceLoot"},)"
              R"({"$type":"Healing","_spriteObjectReference":"HealthLoot"}])");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
