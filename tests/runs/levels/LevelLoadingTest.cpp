/*
 * Drives the room selector through whole loads, frame by frame, and checks the built scene, the
 * order of signals, the errors, the music, the offered windows and the triggers placed in the
 * room. Most tests set the room number, load a variant with the fixture's helper and then read the
 * selector, the fake run and the event list. Room number and variant type are set separately, so a
 * test can combine them freely. Tests that loop over cases reuse one world, which is why they
 * clear or re-arm shared state before each load. A derived fixture adds trigger templates and
 * wheel packs for the tests on room triggers.
 */
#include "runs/levels/ClassicLevelMode.h"
#include "runs/levels/IDailyTaskBundle.h"
#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/RoomInfo.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/InGameWindowTrigger.h"
#include "runs/ui/LevelUpWindowContext.h"
#include "runs/ui/LoadingOverlay.h"
#include "runs/ui/SkillChooseContext.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/SimpleGameBundle.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/audio/VolumeManager.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/FakeMessagesManager.h"
#include "tests/combat/support/UnitFixture.h"
#include "tests/economy/offers/OfferWorld.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/levels/LevelLoadingFixture.h"

#include "combat/records/Pools.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/Unit.h"

#include "core/data/JsonTypeNameSerializationBinder.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "platform/pathfinding/GridGraph.h"

#include "tests/runs/worlds/TestWheelPack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using engine::Vector3;

// Adds nothing to the fixture; it gives the suite its name and serves as the base of the trigger
// tests further down.
class LevelLoadingTest : public LevelLoadingFixture {};

// The two assets' names give the template paths, and the built objects carry the same plain names,
// without a clone suffix.
TEST_F(LevelLoadingTest, TheLayoutAndTheVariantAreBuiltByNameAtTheOrigin) {
    const auto variant = Variant("Cave_A_1", "Cave_A");
    EXPECT_EQ(variant->variantType->TemplatePath(), "LevelPrefabs/Cave_A");
    EXPECT_EQ(variant->TemplatePath(), "VariantPrefabs/Cave_A_1");
    LoadAndFinish(variant);

    // The root holds just the layout, because the variant's room is a child of the layout and not
    // its sibling.
    ASSERT_EQ(levelRoot->ChildCount(), 1u);
    engine::Transform* layout = levelRoot->GetChild(0);
    EXPECT_EQ(layout->GetSceneObject()->Name(), "Cave_A");
    EXPECT_EQ(layout->Position(), Vector3(0.0f, 0.0f, 0.0f));
    LevelVariant* room = selector->CurrentLevelVariant();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetTransform()->Parent(), layout);
    EXPECT_EQ(room->GetSceneObject()->Name(), "Cave_A_1");
    EXPECT_EQ(room->GetTransform()->Position(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(selector->CurrentLevelType(), layout->GetSceneObject()->GetComponent<LevelMap>());
    EXPECT_EQ(selector->CurrentVariantDefinition(), variant);
    // The spawned enemies' parent is handed to the run by the load; the run must point into this
    // room, not into an earlier one.
    EXPECT_EQ(run.enemyRoot, room->enemiesRoot.Get());
    // The new exit made itself the run's exit and was set up with the flow.
    ASSERT_NE(run.currentLevelExit, nullptr);
    EXPECT_EQ(run.currentLevelExit, selector->CurrentLevelType()->levelExit.Get());
    EXPECT_EQ(run.currentLevelExit->Definition(), flow.get());
}

// The exact list fixes four points in order: start, units placed, room announced, load complete.
// Comparing the whole list also catches a signal sent twice.
TEST_F(LevelLoadingTest, TheLoadRunsInItsOrderBehindTheOverlayAndEndsWhenTheFadeEnds) {
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    EXPECT_EQ(events, (std::vector<std::string>{"LevelLoadStarted", "UnitsSpawned modes=1", "LevelPrepared",
                                                "LevelLoadCompleted"}));
    ASSERT_EQ(run.levelModes.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<ClassicLevelMode>(run.levelModes[0]), nullptr);
    EXPECT_TRUE(scannedWhenPrepared);
    EXPECT_EQ(prepared.LevelVariantSO, selector->CurrentVariantDefinition());
    EXPECT_EQ(prepared.LevelFlowDefinition, flow.get());
    EXPECT_EQ(prepared.RoomType, RoomType::CombatRoom);
    // The helper returns as soon as the selector stops loading, with no extra frames, so these two
    // lines show that loading lasts until the fade is over.
    EXPECT_FALSE(overlay->IsFading());
    EXPECT_FALSE(overlayImage->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(run.finishedRuns.empty());
}

// Asked for inside a frame, as the run asks: the old room is gone at that frame's end, the new one
// is built in the next.
TEST_F(LevelLoadingTest, TheOldRoomGoesOneFrameBeforeTheNewOneIsBuilt) {
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    // The reference can still be asked whether its object is alive after the object was destroyed,
    // which a raw pointer could not answer.
    engine::Ref<engine::SceneObject> old(levelRoot->GetChild(0)->GetSceneObject());
    events.clear();
    engine::test::Recorder* asker = AddRecorder(engine::SceneObject::Create("Asker"), "asker");
    // The new variant has the same names as the old one, so the test also shows that an equal room
    // is rebuilt and not kept.
    const auto next = Variant("Cave_A_1", "Cave_A");
    // The request runs inside the object's update and then removes itself; left in place, it would
    // start another load in the second frame.
    asker->onUpdate = [this, asker, next] {
        selector->LoadVariant(next);
        asker->onUpdate = nullptr;
    };
    driver.Step();
    // After the asking frame only the start has been signalled, and the root is empty: old and new
    // room never stand side by side.
    EXPECT_EQ(events, std::vector<std::string>{"LevelLoadStarted"});
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(levelRoot->ChildCount(), 0u);
    EXPECT_EQ(selector->CurrentLevelVariant(), nullptr);
    driver.Step();
    EXPECT_EQ(levelRoot->ChildCount(), 1u);
    EXPECT_NE(selector->CurrentLevelVariant(), nullptr);
}

// The layout "OffGraph" keeps its graph unscanned, which holds the first load in its waiting step,
// after the room is built but before it is announced.
TEST_F(LevelLoadingTest, ASecondLoadWhileTheFirstWaitsForTheGraphStopsTheFirst) {
    selector->LoadVariant(Variant("Cave_A_1", "OffGraph"));
    driver.Run(5);
    ASSERT_TRUE(selector->IsLoading());
    EXPECT_FALSE(selector->CurrentLevelType()->pathGraph->Scanned());
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    // The 30 extra frames give the first load time to wake up, had it not been stopped. Two starts
    // but one prepared and one completed signal show that it did not go on.
    driver.Run(30);
    EXPECT_EQ(Count("LevelLoadStarted"), 2);
    EXPECT_EQ(Count("LevelPrepared"), 1);
    EXPECT_EQ(Count("LevelLoadCompleted"), 1);
    ASSERT_EQ(levelRoot->ChildCount(), 1u);
    EXPECT_EQ(levelRoot->GetChild(0)->GetSceneObject()->Name(), "Cave_A");
}

// Each room that cannot be built logs one error naming the resource, leaves no room behind, fades the
// overlay out and ends the run with an error; it is never announced.
TEST_F(LevelLoadingTest, ARoomThatCannotBeBuiltEndsTheRunWithAnError) {
    struct Case {
        std::string variant, layout, named;
    };
    // The cases fail at different points: a template that is missing or is no template, and a
    // built object lacking its map, its graph or its variant component. The third column is the
    // text the error must contain, so the message has to name the failing resource and, for a
    // lacking component, which one it is.
    const std::vector<Case> cases{
        {"Cave_A_1", "Missing", "'LevelPrefabs/Missing'"},
        {"Missing", "Cave_A", "'VariantPrefabs/Missing'"},
        {"NotATemplate", "Cave_A", "'VariantPrefabs/NotATemplate'"},
        {"Cave_A_1", "NoMap", "'LevelPrefabs/NoMap' has no LevelMap"},
        {"Cave_A_1", "NoGraph", "'LevelPrefabs/NoGraph' has no path-finding graph"},
        {"NoVariant", "Cave_A", "'VariantPrefabs/NoVariant' has no LevelVariant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // The cases share one world, so what the previous case left in the events, the finished
        // runs and the modes is cleared; otherwise the exact comparisons below would fail from the
        // second case on.
        events.clear();
        run.finishedRuns.clear();
        run.levelModes.clear();
        // The previous case faded the overlay out. Without showing it again, the last check of the
        // loop would hold even if this load never touched it.
        overlay->ShowInstantly();
        // A new capture for each case keeps the error count at one per case.
        engine::LogCapture capture;
        LoadAndFinish(Variant(c.variant, c.layout));
        // A failed load may stop loading before the overlay is gone; 30 frames, or 0.6 s, leave
        // time for the fade.
        driver.Run(30);
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : capture.Entries())
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
        // The assertion leaves the test on failure, which keeps the access to the first error
        // below within bounds.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        EXPECT_EQ(run.finishedRuns, std::vector<RunResultType>{RunResultType::Error});
        // Only the start is signalled, so listeners that wait for a prepared or completed room
        // hear nothing of a room that failed.
        EXPECT_EQ(events, std::vector<std::string>{"LevelLoadStarted"});
        EXPECT_TRUE(run.levelModes.empty());
        EXPECT_EQ(levelRoot->ChildCount(), 0u);
        EXPECT_EQ(selector->CurrentLevelVariant(), nullptr);
        EXPECT_FALSE(overlayImage->GetSceneObject()->ActiveSelf());
    }
}

// Here the selector chooses the variant itself. The flow has a list of room types but no variants
// set, so the choice fails for a boss room and for a combat room alike.
TEST_F(LevelLoadingTest, NoVariantForTheNextRoomEndsTheRunWithAnErrorNamingTheFlowAndTheRoom) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string named;
    };
    // LoadNextLevel asks for the stored number itself: 3 is the boss room of the flow and 1 its
    // first combat room.
    const std::vector<Case> cases{
        {"a boss room without a link", [this] { runData->SetNextRoomNumber(3); }, "room 3 of flow 'Forest'"},
        {"an empty fallback pool", [this] { runData->SetNextRoomNumber(1); }, "room 1 of flow 'Forest'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.finishedRuns.clear();
        c.setUp();
        overlay->ShowInstantly();
        engine::LogCapture capture;
        selector->LoadNextLevel();
        driver.Run(30);
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : capture.Entries())
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        EXPECT_EQ(run.finishedRuns, std::vector<RunResultType>{RunResultType::Error});
        EXPECT_FALSE(overlayImage->GetSceneObject()->ActiveSelf());
        // Not even the start is signalled, because the choice fails before a load begins. This
        // differs from a room that was chosen but could not be built.
        EXPECT_TRUE(events.empty());
    }
}

// The map must keep the order of insertion. "slime" is met first and ends at 1 + 1 = 2, so it
// stands before "bat"; sorting by name would put "bat:1" first.
TEST_F(LevelLoadingTest, TheRoomRecordNamesTheVariantAndCountsTheKindsInTheOrderMet) {
    UnitSpawnerManager::UnitsByAnalyticsId units;
    units[AnalyticsID("slime")] += 1;
    units[AnalyticsID("bat")] += 1;
    units[AnalyticsID("slime")] += 1;
    const StageConfig config = LevelSelector::MakeStageConfig("Cave_A_1", units);
    EXPECT_EQ(config.StageName, "Cave_A_1");
    EXPECT_EQ(config.EnemyConfig, (std::vector<std::string>{"slime:2", "bat:1"}));
    // With no units the list is absent, which is not the same as an empty list.
    EXPECT_FALSE(LevelSelector::MakeStageConfig("Empty", {}).EnemyConfig.has_value());
    // Its save form.
    std::string assembly, typeName;
    // The short type name and the short field names are the form written to saves, so changing
    // them would break the reading of existing ones.
    SharedJsonSerializer::Binder().BindToName(typeid(StageConfig), assembly, typeName);
    EXPECT_EQ(typeName, "StageCf");
    EXPECT_EQ(SharedJsonSerializer::Serializer().Serialize(config),
              R"({"StageN":"Cave_A_1","Econf":["slime:2","bat:1"]})");
    EXPECT_EQ(
        SharedJsonSerializer::Serializer().Deserialize<StageConfig>(R"({"StageN":"X","Econf":["a:1"]})").EnemyConfig,
        (std::vector<std::string>{"a:1"}));

    // A real load writes the record too. This room has no units, so the record carries the
    // variant's name and no list.
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    EXPECT_EQ(runData->LastStageConfig.StageName, "Cave_A_1");
    EXPECT_FALSE(runData->LastStageConfig.EnemyConfig.has_value());
}

TEST_F(LevelLoadingTest, WithoutASpawnerManagerNoUnitIsPlacedAndNoRecordWritten) {
    selector->spawnerManager = nullptr;
    // A marker value: if the load wrote a record, the name would become "Cave_A_1".
    runData->LastStageConfig.StageName = "Before";
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    EXPECT_EQ(runData->LastStageConfig.StageName, "Before");
    EXPECT_EQ(Count("UnitsSpawned modes=1"), 0);
    // Leaving out the placing of units does not hold up the load, which still reaches its end.
    EXPECT_EQ(Count("LevelLoadCompleted"), 1);
}

// The player character's spawner sits under the spawner manager; a turn outside the enumeration makes
// its spawn fail.
TEST_F(LevelLoadingTest, AnErrorWhilePlacingUnitsIsLoggedOnceWithTheVariantAndTheLoadGoesOn) {
    engine::SceneObject* holder = engine::SceneObject::Create("Templates");
    // The templates' parent is inactive, so the hero below serves only as an original to copy and
    // is not active in the scene itself.
    holder->SetActive(false);
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    hero->GetTransform()->SetParent(holder->GetTransform(), false);
    run.playerTemplate = hero->AddComponent<Unit>();
    engine::SceneObject* spawnerObject = engine::SceneObject::Create("PlayerSpawner");
    spawnerObject->GetTransform()->SetParent(spawners->GetTransform(), false);
    auto* playerSpawner = spawnerObject->AddComponent<PlayerSpawner>();
    // The cast gives a value no enumerator has, the simplest way to make the spawn fail from
    // within.
    playerSpawner->orientationType = static_cast<UnitOrientationType>(42);

    engine::LogCapture capture;
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : capture.Entries())
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Cave_A_1'"), std::string::npos) << errors[0];
    // The units signal is missing because the error cut the placing short. The room is still
    // announced and completed, and the run does not end, unlike with a room that cannot be built.
    EXPECT_EQ(events, (std::vector<std::string>{"LevelLoadStarted", "LevelPrepared", "LevelLoadCompleted"}));
    EXPECT_TRUE(run.finishedRuns.empty());
}

// Starts from 4, so that the zero afterwards must come from the load and not from a default.
TEST_F(LevelLoadingTest, AClassicRoomStartsAtSegmentZero) {
    runData->CurrentSegmentNumber = 4;
    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    EXPECT_EQ(runData->CurrentSegmentNumber, 0);
}

TEST_F(LevelLoadingTest, TheFirstRoomStartsTheAmbientMusicAndABossRoomTheBossMusic) {
    auto* sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
    sounds->BossMusic = "Boss";
    sounds->QuarnisBorn = "Born";
    engine::SceneObject::Create("Volume")->AddComponent<VolumeManager>();
    struct Case {
        int room;
        RoomType type;
        std::vector<std::string> played;
    };
    // The third case is a combat room in the middle of the flow: neither piece of music may be
    // started there.
    for (const Case& c : {Case{0, RoomType::StartingRoom, {"Born"}}, Case{3, RoomType::BossRoom, {"Boss"}},
                          Case{2, RoomType::CombatRoom, {}}}) {
        SCOPED_TRACE(c.room);
        runData->SetNextRoomNumber(c.room + 1);
        // The list of played sounds grows through the whole loop, so each case looks only at the
        // entries added since this index.
        const std::size_t before = engine::SoundMiddleware::PlayedSounds().size();
        LoadAndFinish(Variant("Cave_A_1", "Cave_A", c.type));
        std::vector<std::string> played;
        const auto& all = engine::SoundMiddleware::PlayedSounds();
        // Other sounds may be played during a load; the filter keeps only the two music groups.
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].group == "Born" || all[i].group == "Boss") played.push_back(all[i].group);
        EXPECT_EQ(played, c.played);
    }
}

TEST_F(LevelLoadingTest, TheRunsFirstStartingRoomOffersTheInitialSkillHalfASecondAfterItIsPrepared) {
    RecordingWindows windows;
    RegisterService<IWindowManager>(&windows);
    FakeMessagesManager messages;
    const auto stats = engine::Resources::Load<PlayerAttributesStatic>("Stats/PlayerAttributes");
    ASSERT_NE(stats, nullptr);
    stats->InitialSkill()->Refresh();
    // A precondition, not the subject of the test: without an initial skill to offer, the window
    // expected below would have no reason to open.
    ASSERT_TRUE(stats->InitialSkill()->CurrentValue());
    GlobalData::RegisterData<PlayerAttributesStatic>(stats);
    const auto catalogue = engine::Resources::Load<WindowProvider>("Windows/Provider");
    GlobalData::RegisterData<WindowProvider>(catalogue);

    runData->SetNextRoomNumber(1);
    selector->LoadVariant(Variant("Cave_A_1", "Cave_A", RoomType::StartingRoom));
    // Steps one frame at a time and stops in the frame where the room is announced, so that the
    // half second is counted from there and not from the start of the load.
    for (int i = 0; i < 10 && Count("LevelPrepared") == 0; ++i) driver.Step();
    ASSERT_EQ(Count("LevelPrepared"), 1);
    driver.Run(24); // 0.48 s
    EXPECT_TRUE(windows.opened.empty());
    // 24 + 2 = 26 frames make 0.52 s, just past the half second. The two checks enclose the delay
    // between 0.48 s and 0.52 s, so a change of frame length or delay needs new counts.
    driver.Run(2);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, catalogue->LevelUp());
    const auto* context = windows.opened[0].context.As<LevelUpWindowContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->TitleOverride, messages.initialSkillTitle);
    EXPECT_EQ(context->SkillDropOverride, nullptr);

    // A later starting room, and a first room of another type, offer nothing.
    for (const auto& [room, type] : {std::pair{2, RoomType::StartingRoom}, std::pair{0, RoomType::CombatRoom}}) {
        runData->SetNextRoomNumber(room + 1);
        LoadAndFinish(Variant("Cave_A_1", "Cave_A", type));
        // These 0.6 s exceed the delay, so a wrongly scheduled offer would have opened by now and
        // raised the count above 1.
        driver.Run(30);
    }
    EXPECT_EQ(windows.opened.size(), 1u);
    // The window service is a local of this test, so its registration is removed before it goes
    // out of scope.
    UnregisterService<IWindowManager>(&windows);
}

// A unit added to the loaded room: its own spawner at the origin of the enemy root, the copy turned
// towards the character standing at (3, 3) (-45 degrees) unless it is a trap, which keeps no turn.
TEST_F(LevelLoadingTest, AUnitSpawnedInTheVariantComesFromItsOwnSpawnerUnderTheEnemyRoot) {
    engine::SceneObject* holder = engine::SceneObject::Create("Templates");
    holder->SetActive(false);
    const auto makeTemplate = [holder](const std::string& name, UnitType type) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent(holder->GetTransform(), false);
        // The template is turned by 10 degrees, a value neither case expects. A copy that simply
        // kept its template's rotation would fail for the unit and for the trap.
        object->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
        auto* unit = object->AddComponent<Unit>();
        unit->Type = type;
        return unit;
    };
    auto* hero = engine::SceneObject::Create("Hero")->AddComponent<TestPlayer>();
    hero->GetTransform()->SetPosition({3.0f, 3.0f, 0.0f});
    run.player = hero;

    // Nothing is spawned before a room is loaded.
    Unit* bat = makeTemplate("Bat", UnitType::Air);
    // Without a loaded room there is no enemy root to spawn under, so the call returns null and
    // creates nothing.
    EXPECT_EQ(selector->SpawnUnitInVariant(bat), nullptr);
    EXPECT_EQ(levelRoot->ChildCount(), 0u);

    LoadAndFinish(Variant("Cave_A_1", "Cave_A"));
    engine::Transform* enemies = selector->CurrentLevelVariant()->enemiesRoot.Get();
    // The template's enemy root may already have children, so the test counts relative to this
    // number.
    const std::size_t before = enemies->ChildCount();
    struct Case {
        Unit* original;
        float turn;
    };
    // Turning the up axis (0, 1) by -45 degrees gives the direction (1, 1), which points from the
    // origin to the character at (3, 3). The trap ignores the character and ends at 0.
    for (const Case& c : {Case{bat, -45.0f}, Case{makeTemplate("Spikes", UnitType::Trap), 0.0f}}) {
        SCOPED_TRACE(c.original->GetSceneObject()->Name());
        Unit* unit = selector->SpawnUnitInVariant(c.original);
        ASSERT_NE(unit, nullptr);
        EXPECT_NE(unit, c.original);
        // The chain is enemy root, spawner object, unit: each spawned unit gets a spawner of its
        // own, which remembers both the template and the copy.
        engine::Transform* spawnerObject = unit->GetTransform()->Parent();
        ASSERT_NE(spawnerObject, nullptr);
        EXPECT_EQ(spawnerObject->Parent(), enemies);
        EXPECT_EQ(spawnerObject->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
        const auto* spawner = spawnerObject->GetSceneObject()->GetComponent<SpecificUnitSpawner>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->UnitToSpawn().Get(), c.original);
        EXPECT_EQ(spawner->AlreadySpawnedUnit(), unit);
        EXPECT_TRUE(unit->GetSceneObject()->ActiveInHierarchy());
        EXPECT_LT(
            engine::Quaternion::Angle(unit->GetTransform()->Rotation(), engine::Quaternion::Euler(0.0f, 0.0f, c.turn)),
            0.01f);
    }
    // One new spawner per call, two in all; the null template after it returns null and must not
    // leave an empty spawner behind.
    EXPECT_EQ(enemies->ChildCount(), before + 2);
    EXPECT_EQ(selector->SpawnUnitInVariant(nullptr), nullptr);
    EXPECT_EQ(enemies->ChildCount(), before + 2);
}

// Trigger templates under an inactive holder; each copy lands under the map root by the exit.
class RoomTriggersTest : public LevelLoadingTest {
protected:
    // Runs after the base constructor, so the world, the modes and the fake run already exist and
    // only need their templates and packs.
    RoomTriggersTest() {
        holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        run.luckyWheelTemplate = Template("Wheel");
        run.sacrificeTemplate = Template("Sacrifice");
        run.reinforcementTemplate = Template("Reinforcement");
        // Two separate packs, so that a test can tell by pointer which of them a wheel was given.
        world->startingWheelDefinitionPack = Asset::CreateInstance<TestWheelPack>();
        world->luckyWheelDefinitionPack = Asset::CreateInstance<TestWheelPack>();
        auto translator = Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        translator->Definitions() = {world};
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
        modes->SetCurrentNormalWorld(world);
        // The tutorial counts as completed by default, since a combat room's reinforcement depends
        // on it; one test switches it off for a single case.
        SaveData::AppData()->SetTutorialCompleted(true);
    }
    // The window trigger component is what both lookups below search for. The original hangs under
    // the holder, outside the loaded room, so only copies are found.
    engine::SceneObject* Template(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent(holder->GetTransform(), false);
        object->AddComponent<InGameWindowTrigger>();
        return object;
    }
    // The triggers placed in the loaded room, by name.
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        for (const InGameWindowTrigger* trigger :
             selector->CurrentLevelType()->GetComponentsInChildren<InGameWindowTrigger>(true))
            names.push_back(trigger->GetSceneObject()->Name());
        return names;
    }
    // Takes the template's name and adds the suffix itself, so "Wheel" finds "Wheel(Clone)".
    // Returns the first match, or null when there is none.
    InGameWindowTrigger* Placed(const std::string& name) const {
        for (InGameWindowTrigger* trigger :
             selector->CurrentLevelType()->GetComponentsInChildren<InGameWindowTrigger>(true))
            if (trigger->GetSceneObject()->Name() == name + "(Clone)") return trigger;
        return nullptr;
    }

    engine::SceneObject* holder = nullptr;
};

TEST_F(RoomTriggersTest, EachRoomGetsTheTriggersItsPlaceInTheFlowCallsFor) {
    // Rooms: 0 starting, 1 and 2 combat, 3 boss, 4 combat (the last).
    struct Case {
        int room;
        RoomType type;
        bool tutorialCompleted;
        std::vector<std::string> placed;
    };
    // The place in the flow and the variant's type both count. Room 1 gets the reinforcement only
    // after the tutorial, while room 2, also a combat room but right before the boss, gets the
    // wheel. A boss variant brings the sacrifice in room 3 but nothing in room 4, the last one,
    // and a starting variant brings the wheel even in room 2.
    const std::vector<Case> cases{
        {0, RoomType::StartingRoom, true, {"Wheel(Clone)"}},
        {1, RoomType::CombatRoom, true, {"Reinforcement(Clone)"}},
        {1, RoomType::CombatRoom, false, {}},
        {2, RoomType::CombatRoom, true, {"Wheel(Clone)"}},
        {3, RoomType::BossRoom, true, {"Sacrifice(Clone)"}},
        {4, RoomType::BossRoom, true, {}},
        {2, RoomType::StartingRoom, true, {"Wheel(Clone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + (c.tutorialCompleted ? "" : " before the tutorial"));
        SaveData::AppData()->SetTutorialCompleted(c.tutorialCompleted);
        runData->SetNextRoomNumber(c.room + 1);
        LoadAndFinish(Variant("Cave_A_1", "Cave_A", c.type));
        // The whole list is compared, so an additional trigger fails the case as well as a missing
        // one.
        EXPECT_EQ(Placed(), c.placed);
    }
}

TEST_F(RoomTriggersTest, TriggersSitByTheExitUnderTheMapRootWithTheirContext) {
    struct Case {
        int room;
        RoomType type;
        std::string name;
        Vector3 offset;
        std::shared_ptr<IInGameLuckyWheelDefinitionPack> context;
    };
    // The offset is added to the exit's world position: a wheel for an exit at (0, 10, 0) would
    // stand at (0, 6, -4). The same wheel template gets the starting pack in a starting room and
    // the other pack before the boss; the remaining two triggers carry no context.
    const std::vector<Case> cases{
        {0, RoomType::StartingRoom, "Wheel", {0.0f, -4.0f, -4.0f}, world->startingWheelDefinitionPack},
        {2, RoomType::CombatRoom, "Wheel", {0.0f, -4.0f, -4.0f}, world->luckyWheelDefinitionPack},
        {1, RoomType::CombatRoom, "Reinforcement", {0.0f, -5.0f, -4.0f}, nullptr},
        {3, RoomType::BossRoom, "Sacrifice", {0.0f, -7.0f, -4.0f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " in room " + std::to_string(c.room));
        runData->SetNextRoomNumber(c.room + 1);
        LoadAndFinish(Variant("Cave_A_1", "Cave_A", c.type));
        InGameWindowTrigger* trigger = Placed(c.name);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->GetTransform()->Parent(), selector->CurrentLevelType()->mapRoot.Get());
        const Vector3 exit = run.currentLevelExit->GetTransform()->Position();
        EXPECT_EQ(trigger->GetTransform()->Position(), exit + c.offset);
        // A case without a pack demands an empty context, so a pack handed to the wrong trigger is
        // noticed.
        if (c.context)
            EXPECT_EQ(trigger->WindowContext().As<IInGameLuckyWheelDefinitionPack>(), c.context.get());
        else
            EXPECT_TRUE(trigger->WindowContext().IsNull());
    }
}

// A daily task's bundle: the world's flow, and two skills of which one is picked.
class TaskBundle : public SimpleGameBundle, public IDailyTaskBundle {
public:
    TaskBundle(std::shared_ptr<ILevelFlow> flow, std::vector<std::shared_ptr<SkillDefinition>> skills)
        : SimpleGameBundle(nullptr, std::move(flow)), _skills(std::move(skills)) {}
    // Returns the complete list in a fixed order despite the name, so the test can compare the
    // pool exactly.
    std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const override { return _skills; }
    int SkillSelectCount() const override { return 1; }
    std::shared_ptr<IDailyTask> Definition() const override { return nullptr; }

private:
    std::vector<std::shared_ptr<SkillDefinition>> _skills;
};

TEST_F(RoomTriggersTest, ADailyTasksSkillChoiceRoomGetsTheSkillChoiceAtTheMapRootsOrigin) {
    // The template is set before the first load, so the missing trigger in the classic run is due
    // to the bundle and not to a missing template.
    run.skillChooseTemplate = Template("SkillChoose");
    const std::vector<std::shared_ptr<SkillDefinition>> skills{Asset::CreateInstance<SkillDefinition>(),
                                                               Asset::CreateInstance<SkillDefinition>()};
    runData->SetNextRoomNumber(3);
    // A classic run's skill-choice room has none.
    LoadAndFinish(Variant("Cave_A_1", "Cave_A", RoomType::SkillChooseRoom));
    EXPECT_EQ(Placed("SkillChoose"), nullptr);

    // Only the bundle changes: flow, room number and variant type stay as they were, which ties
    // the appearance of the trigger to the daily task.
    modes->SetCurrentBundle(std::make_shared<TaskBundle>(flow, skills));
    LoadAndFinish(Variant("Cave_A_1", "Cave_A", RoomType::SkillChooseRoom));
    InGameWindowTrigger* trigger = Placed("SkillChoose");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetTransform()->Parent(), selector->CurrentLevelType()->mapRoot.Get());
    // This trigger sits at the map root's own origin, unlike the others, which are placed relative
    // to the exit.
    EXPECT_EQ(trigger->GetTransform()->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
    const auto* context = trigger->WindowContext().As<SkillChooseContext>();
    ASSERT_NE(context, nullptr);
    // The context carries both skills as the pool and a count of 1 from the bundle: the player
    // chooses one of two.
    EXPECT_EQ(context->skillPool, skills);
    EXPECT_EQ(context->selectionCount, 1);
    // Another room of the task has none.
    LoadAndFinish(Variant("Cave_A_1", "Cave_A", RoomType::CombatRoom));
    EXPECT_EQ(Placed("SkillChoose"), nullptr);
}

// A starting room would normally get the wheel. With its template null the trigger is left out,
// and the room is still there to be searched.
TEST_F(RoomTriggersTest, ATriggerWithoutATemplateIsNotPlaced) {
    run.luckyWheelTemplate = nullptr;
    runData->SetNextRoomNumber(1);
    LoadAndFinish(Variant("Cave_A_1", "Cave_A", RoomType::StartingRoom));
    EXPECT_TRUE(Placed().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
