/*
 * Checks how LevelSelector picks a room variant and how LoadNextLevel moves the run on, against a
 * flow that each test fills. The fixture registers the worlds data before it runs the mode
 * manager's loading routine, then makes its world the current bundle, and registers the run data
 * before it creates the selector. Tests either call GetRandomVariantByType with a room number and
 * the highest room reached, or load a room and step the driver once. Picks are counted in
 * startingPriority on the variant objects themselves, so counts carry over from one pick to the
 * next.
 */
#include "runs/levels/LevelSelector.h"
#include "runs/levels/LevelFlowInstance.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/SimpleGameBundle.h"

#include "services/records/EventTutorial.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/AGame.h"
#include "core/services/EventHandler.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;

// A worlds service playing one world whose flow the tests fill, the run data and a selector.
class LevelSelectorTest : public SaveDataTest {
protected:
    LevelSelectorTest() {
        LoadAll();
        flow = Asset::CreateInstance<LevelFlowDefinition>();
        world = Asset::CreateInstance<GameWorldNormal>();
        world->SetUniqueID("W");
        // The world and the tests share this one flow object, so variants put into `flow` later
        // reach the selector without registering anything again.
        world->levelFlowDefinition = flow;
        auto worlds = Asset::CreateInstance<GameWorldsDefinition>();
        worlds->normalWorlds = {world};
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        modes->SetCurrentBundle(world);
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        selector = engine::SceneObject::Create("Selector")->AddComponent<LevelSelector>();
        selector->levelRoot = engine::SceneObject::Create("LevelRoot")->GetTransform();
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs");
        // A fixed seed makes the random picks repeat from run to run in tests that do not set
        // their own.
        engine::Random::InitState(7);
    }

    // A variant of the fixtures' room, so that loading it builds a room.
    static std::shared_ptr<LevelVariantSO> Variant(RoomType type) {
        auto layout = Asset::CreateInstance<LevelTypeSO>();
        layout->SetName("Cave_A");
        // A new variant has a startingPriority of 1, the value from which the tests count picks.
        auto variant = Asset::CreateInstance<LevelVariantSO>();
        variant->SetName("Cave_A_1");
        variant->variantType = layout;
        variant->levelData._roomType = type;
        return variant;
    }
    // The load takes the chosen variant after its first frame.
    void LoadNextLevel() {
        selector->LoadNextLevel();
        // One step is enough to read which variant was chosen; nothing here waits for the room to
        // be finished.
        driver.Step();
    }
    // A definition holding the variant over rooms [from, to].
    static LevelDefinition Over(std::shared_ptr<LevelVariantSO> variant, int from, int to) {
        LevelDefinition definition(to, std::move(variant));
        // Replaces the whole list, so this is the definition's only range. With 0 and 0 it covers
        // just room 0.
        definition.dispersions = {{from, to}};
        return definition;
    }

    std::shared_ptr<LevelFlowDefinition> flow;
    std::shared_ptr<GameWorld> world;
    GameModeManager* modes = nullptr;
    RunDataManager* runData = nullptr;
    LevelSelector* selector = nullptr;
};

TEST_F(LevelSelectorTest, TheLeastUsedFittingVariantWinsAndTiesAreRandom) {
    const auto a = Variant(RoomType::CombatRoom);
    const auto b = Variant(RoomType::CombatRoom);
    const auto late = Variant(RoomType::CombatRoom);
    flow->levelVariants = {Over(a, 0, 10), Over(b, 2, 10), Over(late, 8, 10)};
    std::set<LevelVariantSO*> firsts;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // Both counters go back to 1 for each seed, so every first pick starts from a tie. `late`
        // is not reset, which lets its counter be checked after the loop.
        a->startingPriority = b->startingPriority = 1;
        // At room 3 only `a` and `b` fit, as `late` starts at room 8. The pick raises the winner
        // from 1 to 2, so at room 5 the other one, still at 1, has to win.
        const auto first = selector->GetRandomVariantByType(RoomType::CombatRoom, 3, 0);
        const auto second = selector->GetRandomVariantByType(RoomType::CombatRoom, 5, 0);
        ASSERT_TRUE(first == a || first == b);
        EXPECT_NE(second, first);
        EXPECT_TRUE(second == a || second == b);
        firsts.insert(first.get());
    }
    // Over the twenty seeds each of the two came first at least once, so a tie is not settled by
    // the order of the list.
    EXPECT_EQ(firsts.size(), 2u);
    EXPECT_EQ(late->startingPriority, 1);
}

TEST_F(LevelSelectorTest, TheOverridePoolServesUntilTheHighestReachedRoomPassesItsLimit) {
    const auto early = Variant(RoomType::CombatRoom);
    const auto normal = Variant(RoomType::CombatRoom);
    flow->variantsOverride.minLevelReachedToBeRemoved = 5;
    flow->variantsOverride.overrideDefinitions = {Over(early, 0, 10)};
    flow->levelVariants = {Over(normal, 0, 10)};
    struct Case {
        int maxReached;
        std::shared_ptr<LevelVariantSO> expected;
    };
    // The room asked for stays 2; only the highest room reached changes. The limit itself still
    // gets the override pool (5), one more gets the normal pool (6), and going back to 0 gets the
    // override again, so the selector does not remember having switched.
    for (const Case& c : std::vector<Case>{{5, early}, {6, normal}, {0, early}})
        EXPECT_EQ(selector->GetRandomVariantByType(RoomType::CombatRoom, 2, c.maxReached), c.expected) << c.maxReached;
}

TEST_F(LevelSelectorTest, WithoutAFittingCandidateAnyPoolVariantIsTakenAndNoCounterMoves) {
    const auto boss = Variant(RoomType::BossRoom);
    const auto combat = Variant(RoomType::CombatRoom);
    flow->levelVariants = {Over(boss, 0, 10), Over(combat, 5, 10)};
    std::set<LevelVariantSO*> seen;
    // No variant has the wanted type, so the range is ignored as well: `combat` covers rooms 5 to
    // 10 and is still taken for room 1. Forty draws make it very unlikely that a fair pick misses
    // one of the two.
    for (int i = 0; i < 40; ++i) seen.insert(selector->GetRandomVariantByType(RoomType::TutorialRoom, 1, 0).get());
    EXPECT_EQ(seen, (std::set<LevelVariantSO*>{boss.get(), combat.get()}));
    // Picks made without a fitting candidate are not counted, so both are still at 1 after forty
    // draws.
    EXPECT_EQ(boss->startingPriority, 1);
    EXPECT_EQ(combat->startingPriority, 1);
    flow->levelVariants.clear();
    // An empty pool throws instead of returning null, so a caller cannot rely on a null check
    // here.
    EXPECT_THROW(selector->GetRandomVariantByType(RoomType::CombatRoom, 1, 0), std::out_of_range);
}

TEST_F(LevelSelectorTest, OtherRoomTypesComeFromTheSharedVariantsElseTheFlowPool) {
    const auto blessing = Variant(RoomType::BlessingRoom);
    const auto pool = Variant(RoomType::CombatRoom);
    // The blessing variant is second in the list, so finding it shows a match by room type and not
    // simply the first entry.
    selector->sharedLevelVariants = {Variant(RoomType::SacrificeRoom), blessing};
    flow->levelVariants = {Over(pool, 0, 10)};
    EXPECT_EQ(selector->GetRandomVariantByType(RoomType::BlessingRoom, 4, 0), blessing);
    // Neither list has a SkillChooseRoom, so the pick falls through to the flow's pool and returns
    // a variant of another type.
    EXPECT_EQ(selector->GetRandomVariantByType(RoomType::SkillChooseRoom, 4, 0), pool);
}

TEST_F(LevelSelectorTest, LoadNextLevelRaisesTheRoomNumberAndLoadsTheVariant) {
    const auto tutorial = Variant(RoomType::TutorialRoom);
    const auto combat = Variant(RoomType::CombatRoom);
    flow->flow = {LevelType{RoomType::TutorialRoom, false}, LevelType{RoomType::CombatRoom, false},
                  LevelType{RoomType::BossRoom, false}};
    flow->levelVariants = {Over(tutorial, 0, 0), Over(combat, 1, 1)};
    // The number set here is the place in the flow that the next load uses. The first load takes
    // entry 0 and leaves 1, the second takes entry 1 and leaves 2, and the third finds the boss
    // entry at 2.
    runData->SetNextRoomNumber(0);
    int tutorialEvents = 0;
    const auto onTutorial =
        EventHandler<EventTutorial>::FromLambda([&tutorialEvents](EventTutorial&) { ++tutorialEvents; });
    AGame::GlobalEventAggregator()->Register<EventTutorial>(onTutorial);
    LoadNextLevel();
    EXPECT_EQ(runData->NextRoomNumber(), 1);
    EXPECT_EQ(selector->CurrentVariantDefinition(), tutorial);
    // Room 0 is stored as 1, the number after the raise.
    EXPECT_EQ(SaveData::AppData()->LastTutorialRoomEntered(), 1);
    EXPECT_EQ(tutorialEvents, 1);
    // Only tutorial rooms are announced.
    LoadNextLevel();
    EXPECT_EQ(selector->CurrentVariantDefinition(), combat);
    EXPECT_EQ(SaveData::AppData()->LastTutorialRoomEntered(), 1);
    EXPECT_EQ(tutorialEvents, 1);
    // A boss room without a link: nothing is loaded, the number stays and the error is logged.
    engine::LogCapture capture;
    LoadNextLevel();
    EXPECT_TRUE(capture.Contains("No room variant for room 2"));
    EXPECT_EQ(runData->NextRoomNumber(), 2);
    EXPECT_EQ(selector->CurrentVariantDefinition(), combat);
    // The handler holds a reference to the local counter, so it has to be taken off the aggregator
    // before the test returns.
    AGame::GlobalEventAggregator()->Unregister<EventTutorial>(onTutorial);
}

// A daily task plays on a bundle whose flow is an event flow around a preset flow asset.
TEST_F(LevelSelectorTest, AnEventFlowsTemplateFillsTheRoomsOfABundleThatIsNotAWorld) {
    const auto combat = Variant(RoomType::CombatRoom);
    const auto boss = Variant(RoomType::BossRoom);
    auto preset = Asset::CreateInstance<LevelFlowDefinition>();
    preset->flow = {LevelType{RoomType::CombatRoom, false}, LevelType{RoomType::BossRoom, false}};
    preset->levelVariants = {Over(combat, 0, 1)};
    // The boss variant is listed only here and not in levelVariants, so the second load can find
    // it only through these links.
    preset->bossVariants = {StageVariantLink{1, {StageProbability{boss, 1.0f}}}};
    auto event = std::make_shared<EventLevelFlowInstance>(preset);
    // This replaces the fixture's world as the current bundle, so its empty `flow` plays no part
    // in the loads below.
    modes->SetCurrentBundle(std::make_shared<SimpleGameBundle>(nullptr, event));
    ASSERT_EQ(selector->FlowDefinition(), event.get());
    runData->SetNextRoomNumber(0);
    LoadNextLevel();
    EXPECT_EQ(selector->CurrentVariantDefinition(), combat);
    // A pick that fits by type and room is counted: 1 becomes 2.
    EXPECT_EQ(combat->startingPriority, 2);
    LoadNextLevel();
    EXPECT_EQ(selector->CurrentVariantDefinition(), boss);
    EXPECT_EQ(runData->NextRoomNumber(), 2);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
