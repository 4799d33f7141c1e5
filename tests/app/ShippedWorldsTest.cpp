/*
 * Loads the shipped worlds, their rooms, the game mode manager and the loot manager from the real
 * assets folder and compares them with the values the game is meant to ship with. Every test first
 * points Resources at that folder, because the loads below it use paths relative to the root. The
 * small helpers turn a room flow into a list of names and a reward into a map of amounts by save
 * id, so that one comparison covers the whole and a failure prints both sides. The expected
 * numbers are written out here, so a deliberate change of balance or of room order has to be made
 * in these tests too.
 */
#include "tests/app/WorldContentCheck.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/loot/AssetSprite.h"
#include "runs/loot/LootManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "persistence/conditions/WorldCompletedCondition.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/MultiRewardDefinition.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

// Two folders up from the test fixtures, then into assets, so the result does not depend on the
// working directory.
const fs::path kAssets = fs::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";
// The folders of the worlds and their rooms, and the loot the rooms drop.
const std::vector<std::string> kWorldFolders = {"Worlds", "LevelPrefabs", "VariantPrefabs", "Loot"};

using ShippedWorlds = engine::test::EngineTest;

// The rooms' types by name in playing order, so a missing, extra or swapped room shows up in one
// comparison.
std::vector<std::string> RoomTypes(const LevelFlowDefinition& flow) {
    std::vector<std::string> types;
    for (const LevelType& room : flow.flow) types.emplace_back(base::runtime::EnumName(room.roomType));
    return types;
}

// The currency amounts of a definition of several fixed amounts, by save id.
std::map<std::string, int> Amounts(const std::shared_ptr<IRewardDefinition>& definition) {
    // Amounts of the same currency add up: gains of 100 and 200 Gold give {"Gold", 300}. Only
    // direct children count, and children of other reward types are passed over.
    std::map<std::string, int> amounts;
    const auto* multi = dynamic_cast<const MultiRewardDefinition*>(definition.get());
    // A missing definition, one of another type or one without a list gives an empty map, which
    // then fails against the expected amounts instead of crashing.
    if (!multi || !multi->RewardDefinitions) return amounts;
    for (const auto& child : *multi->RewardDefinitions)
        if (const auto* gain = dynamic_cast<const CurrencyIntRewardDefinition*>(child.get()))
            amounts[gain->CurrencyDefinition()->UniqueID()] += gain->Value();
    return amounts;
}

// The int currency leaves of a rolled reward, summed by save id.
std::map<std::string, int> CurrencyTotals(const std::shared_ptr<IRewardInstance>& reward) {
    std::map<std::string, int> totals;
    // A rolled reward may be nested, so the currency extraction collects its leaves first; the map
    // then needs a single flat loop.
    const auto leaves = CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(reward, false, nullptr);
    if (!leaves) return totals;
    for (const auto& leaf : *leaves)
        if (const auto* gain = dynamic_cast<const CurrencyIntRewardInstance*>(leaf.get()))
            totals[gain->CurrencyDefinition()->UniqueID()] += gain->Value();
    return totals;
}

// The folders are scanned instead of listed file by file, so a newly added world or room is
// covered without touching the test.
TEST_F(ShippedWorlds, EveryFileOfTheWorldsAndTheirRoomsLoadsWithoutComplaint) {
    engine::Resources::SetAssetsRoot(kAssets);
    engine::LogCapture log;
    // Counts the files tried, so that a scan that finds next to nothing cannot pass as a success.
    int loaded = 0;
    for (const std::string& folder : kWorldFolders)
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json") continue;
            // Resources wants a path relative to the root, without extension and with forward
            // slashes: assets/Worlds/World0.json becomes "Worlds/World0".
            const std::string path = fs::relative(entry.path(), kAssets).replace_extension().generic_string();
            EXPECT_NE(engine::Resources::Load(path), nullptr) << path;
            ++loaded;
        }
    EXPECT_GT(loaded, 40);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(ShippedWorlds, TheTutorialMagicForestAndItsHardTwinAreTheWorldsOfTheGame) {
    engine::Resources::SetAssetsRoot(kAssets);
    const auto worlds = engine::Resources::Load<GameWorldsDefinition>("Worlds/GameWorlds");
    ASSERT_NE(worlds, nullptr);
    ASSERT_NE(worlds->TutorialGameWorld(), nullptr);
    // The sizes are asserted before the worlds are taken by index; with a shorter list the
    // references below would be invalid.
    ASSERT_EQ(worlds->NormalWorlds().size(), 2u);
    ASSERT_EQ(worlds->HardWorlds().size(), 1u);
    const GameWorld& tutorial = *worlds->TutorialGameWorld();
    const GameWorld& forest = *worlds->NormalWorlds()[0];
    const GameWorld& hollow = *worlds->NormalWorlds()[1];
    const GameWorld& hard = *worlds->HardWorlds()[0];
    EXPECT_EQ(tutorial.UniqueID(), "Tutorial");
    EXPECT_EQ(forest.UniqueID(), "Magic Forest");
    EXPECT_EQ(hard.UniqueID(), "Magic Forest Hard");
    // The hard world carries the same index as its normal twin; the two differ in save id and
    // difficulty.
    EXPECT_EQ(hard.WorldIndex(), forest.WorldIndex());
    EXPECT_EQ(hard.Difficulty(), WorldDifficultySetting::Hard);
    // The second chapter plays Magic Forest's rooms under its own name, skin and skills.
    EXPECT_EQ(hollow.UniqueID(), "Amber Hollow");
    EXPECT_EQ(hollow.WorldIndex(), 1);
    EXPECT_EQ(hollow.Difficulty(), WorldDifficultySetting::Normal);
    // Both chapters refer to one and the same flow, so an edit to Magic Forest's rooms changes the
    // second chapter as well.
    EXPECT_EQ(hollow.levelFlowDefinition, forest.levelFlowDefinition);
    EXPECT_NE(hollow.gameWorldSkinReference, forest.gameWorldSkinReference);
    EXPECT_EQ(hollow.UnlockedSkills().size(), 2u);
    EXPECT_TRUE(forest.UnlockedSkills().empty());
    // The list runs through the normal worlds first and the hard ones after them, and the tutorial
    // is not part of it.
    EXPECT_EQ(worlds->AllWorlds(), (GameWorldsDefinition::WorldList{
                                       worlds->NormalWorlds()[0], worlds->NormalWorlds()[1], worlds->HardWorlds()[0]}));

    ASSERT_NE(tutorial.levelFlowDefinition, nullptr);
    EXPECT_EQ(RoomTypes(*tutorial.levelFlowDefinition), (std::vector<std::string>{"TutorialRoom", "TutorialRoom"}));
    // A boss halfway, with the sacrifice after it (a boss room that is not the last), then the blessing.
    const std::vector<std::string> forestRooms{"StartingRoom", "CombatRoom",   "CombatRoom", "WaveRoom",
                                               "BossRoom",     "BlessingRoom", "CombatRoom", "BossRoom"};
    // The normal world and its hard twin must agree on rooms, waves and rewards, so one set of
    // expectations serves both; the trace tells which of them failed.
    for (const GameWorld* world : {&forest, &hard}) {
        SCOPED_TRACE(world->UniqueID());
        ASSERT_NE(world->levelFlowDefinition, nullptr);
        const LevelFlowDefinition& flow = *world->levelFlowDefinition;
        EXPECT_EQ(RoomTypes(flow), forestRooms);
        // Eight rooms give a count of 7: the value is the index of the last room, not the number
        // of rooms.
        EXPECT_EQ(flow.LevelCount(), 7);
        // Index 4 is the first boss room, halfway through the flow; the last level is index 7.
        EXPECT_FALSE(flow.IsLastLevel(4));
        EXPECT_EQ(flow.CombatRoomCountToMaxLevel(), 10);
        EXPECT_EQ(flow.ExpForWorldStart(), 100);
        // Index 3 is the wave room. Its three segments are numbered 0 to 2, which is why the
        // comparison further down asks for wave 2.
        ASSERT_NE(flow.GetWaveDefinition(3), nullptr);
        EXPECT_EQ(flow.GetWaveDefinition(3)->SegmentCount(), 3);
        EXPECT_EQ(Amounts(world->RunRewardsDefinition()),
                  (std::map<std::string, int>{{"Gold", 300}, {"QN_WeaponMaterial", 6}}));
        EXPECT_EQ(Amounts(world->BossRunRewardsDefinition()),
                  (std::map<std::string, int>{{"Gold", 150}, {"Diamond", 5}}));
    }
    // The hard twin adds half again to the enemies' health and damage in every room.
    const LevelFlowDefinition& normal = *forest.levelFlowDefinition;
    // The twin has a flow of its own, since its base multipliers differ from the normal ones.
    const LevelFlowDefinition& twin = *hard.levelFlowDefinition;
    EXPECT_FLOAT_EQ(normal.BaseHpMultiplier(), 0.0f);
    EXPECT_FLOAT_EQ(twin.BaseHpMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(twin.BaseDmgMultiplier(), 0.5f);
    // The bound is inclusive because LevelCount is the last index; a plain less-than would leave
    // out the final boss room.
    for (int room = 0; room <= normal.LevelCount(); ++room) {
        SCOPED_TRACE(room);
        // The half is added to the room's multiplier and does not scale it: a room at 0.2 would
        // stand at 0.7 in the hard twin.
        EXPECT_FLOAT_EQ(twin.GetHpMultiplier(room, 0), normal.GetHpMultiplier(room, 0) + 0.5f);
        EXPECT_FLOAT_EQ(twin.GetDmgMultiplier(room, 0), normal.GetDmgMultiplier(room, 0) + 0.5f);
    }
    // Later rooms and waves are harder.
    EXPECT_LT(normal.GetHpMultiplier(1, 0), normal.GetHpMultiplier(3, 0));
    // With the lines around it this forms one rising chain: room 1, the first wave of room 3, its
    // last wave, then room 5.
    EXPECT_LT(normal.GetHpMultiplier(3, 0), normal.GetHpMultiplier(3, 2));
    EXPECT_LT(normal.GetHpMultiplier(3, 2), normal.GetHpMultiplier(5, 0));
    // The tutorial's enemies are weak.
    EXPECT_LT(tutorial.levelFlowDefinition->GetHpMultiplier(1, 0), 1.0f);
}

// Hard mode opens once Magic Forest's final boss has been killed.
TEST_F(ShippedWorlds, TheHardTwinUnlocksWhenMagicForestIsCompleted) {
    engine::Resources::SetAssetsRoot(kAssets);
    const auto source = engine::Resources::Load<engine::Template>("Managers/GameModeManager");
    ASSERT_NE(source, nullptr);
    // The component is read from the template's prototype, so no manager has to be instantiated.
    // The pointer does not own it; source must stay in scope.
    const auto* modes = source->Prototype()->GetComponent<GameModeManager>();
    ASSERT_NE(modes, nullptr);
    // A missing condition and one of another type both give nullptr here, so the next assertion
    // covers the two cases.
    const auto* condition = dynamic_cast<const WorldCompletedCondition*>(modes->_hardModeUnlockCondition.get());
    ASSERT_NE(condition, nullptr);
    // Exactly one requirement: a second one would put a further demand on unlocking hard mode.
    ASSERT_EQ(condition->requirements.size(), 1u);
    const WorldRequirement& requirement = condition->requirements[0];
    const auto worlds = engine::Resources::Load<GameWorldsDefinition>("Worlds/GameWorlds");
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(requirement.World, worlds->DefaultNormalWorld());
    EXPECT_TRUE(requirement.WorldCompleted);
}

TEST_F(ShippedWorlds, TheLootDropsCoinsOrbsAndHealingAndSplitsGoldAndWeaponMaterial) {
    engine::Resources::SetAssetsRoot(kAssets);
    const auto source = engine::Resources::Load<engine::Template>("Managers/LootManager");
    ASSERT_NE(source, nullptr);
    const auto* loot = source->Prototype()->GetComponent<LootManager>();
    ASSERT_NE(loot, nullptr);
    // The rows refer to the manager's own members instead of copying them, which holds as long as
    // source keeps the template alive.
    const struct {
        const char* name;
        const std::shared_ptr<AssetSprite>& sprite;
        const char* art;
    } sprites[] = {{"coin", loot->moneyLoot, "Art/Sprites/Coin"},
                   {"orb", loot->experienceLoot, "Art/Sprites/Orb"},
                   {"healing", loot->healthLoot, "Art/Sprites/Healing"}};
    for (const auto& s : sprites) {
        ASSERT_NE(s.sprite, nullptr) << s.name;
        EXPECT_EQ(s.sprite->sprite, engine::Resources::Load<engine::Sprite>(s.art)) << s.name;
    }
    ASSERT_NE(loot->mainCurrency, nullptr);
    EXPECT_EQ(loot->mainCurrency->UniqueID(), "Gold");
    ASSERT_EQ(loot->materialCurrencies.size(), 1u);
    EXPECT_EQ(loot->materialCurrencies[0]->UniqueID(), "QN_WeaponMaterial");
    EXPECT_NE(loot->LootTemplate(), nullptr);

    // The run reward over the three combat rooms of Magic Forest: every unit of it lands in a room.
    ASSERT_NE(loot->lootDivider, nullptr);
    const auto world = engine::Resources::Load<GameWorld>("Worlds/World0");
    ASSERT_NE(world, nullptr);
    // The three shares match the three combat rooms of the flow, at indexes 1, 2 and 6.
    const auto rooms = loot->lootDivider->DivideToInstances(*world->RunRewardsDefinition(), 3, nullptr);
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->size(), 3u);
    std::map<std::string, int> total;
    for (const auto& room : *rooms) {
        ASSERT_NE(room, nullptr);
        for (const auto& [id, amount] : CurrencyTotals(room)) {
            // A room may go without a currency, but then it must not list it: an entry of zero
            // fails.
            EXPECT_GT(amount, 0) << id;
            total[id] += amount;
        }
    }
    // Only the sum is fixed, not the share of each room. A division that rounded down and dropped
    // the remainder would fall short of 300 or 6 here.
    EXPECT_EQ(total, (std::map<std::string, int>{{"Gold", 300}, {"QN_WeaponMaterial", 6}}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
