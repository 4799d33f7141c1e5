/*
 * Plays rooms and whole runs through the manager, from a room's load over its start delay,
 * clearing, completion and exit to the next load or the end of the run. The fixture's log of
 * signals and their frames is the main evidence: tests step until a named signal has come a given
 * number of times, then compare order, counts and frame distances. Clearing and completing are
 * separate steps, since a routine between them waits for whatever still holds the door. The
 * remaining tests change one condition at a time, such as a late enemy, a level-up, a window, a
 * surrender or a second contact.
 */
#include "runs/levels/LevelFlowRecords.h"
#include "runs/levels/LevelMode.h"
#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "tests/combat/support/PlayerFixture.h"
#include "tests/combat/units/StatTest.h"
#include "tests/economy/ui/AnimatingCurrencyOverlay.h"
#include "tests/runs/run/RoomRunFixture.h"
#include "tests/view/hub/HubLoading.h"

#include "combat/enemies/BlessingBook.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/WindowDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A room reward that the run total keeps as it is.
class RoomReward : public IRewardInstance {
public:
    bool IsClaimed() const override { return false; }
    void SetIsClaimed(bool) override {}
    // A copy is a separate object, so the pointer comparisons in the reward tests can tell whether
    // the very reward placed in the run's list was claimed.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override { return std::make_shared<RoomReward>(); }
};

class RoomLifecycleTest : public RoomRunFixture {
protected:
    // Kills the enemy as its death animation would end.
    static void Kill(Enemy* enemy) { enemy->Die(); }
    // All three signs must agree: the closed flag, the enabled blocker and the dark light. A false
    // answer therefore says only that at least one of them differs, which is why an open door is
    // also checked through its animator and light.
    bool DoorClosed() const {
        return Exit()->closed && Exit()->_doorBlocker.Get()->Enabled() && !Visual()->_lightGO.Get()->ActiveSelf();
    }
};

TEST_F(RoomLifecycleTest, ARoomGoesFromItsLoadToItsExitInOrderAndTheNextLoadStartsInTheFrameOfLevelUnloaded) {
    StartRun();
    Enemy* bat = Spawn();
    RunUntil("StartGamePlay");
    EXPECT_TRUE(playingAtStart);
    // A frame is 0.02 seconds, so the 1 second delay takes 50 frames. The tolerance of 0.021
    // allows one frame more or less.
    EXPECT_NEAR(static_cast<double>(FrameOf("StartGamePlay") - FrameOf("LevelLoadCompleted")) * 0.02, 1.0, 0.021);
    Kill(bat);
    RunUntil("LevelCompleted");
    WalkIntoExit();
    RunUntil("LevelLoadStarted", 2);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"LevelLoadStarted", "UnitsSpawned", "LevelPrepared", "LevelLoadCompleted",
                                        "StartGamePlay", "LevelCleared", "LevelCompleted", "LevelExitReached(next)",
                                        "LevelUnloaded", "LevelLoadStarted"}));
    // FrameOf counts occurrences from 0 while RunUntil and Count count from 1, so index 1 here is
    // the second load that RunUntil waited for above.
    EXPECT_EQ(FrameOf("LevelLoadStarted", 1), FrameOf("LevelUnloaded"));
    // The overlay fades in over 0.2 s before the room is left.
    EXPECT_NEAR(static_cast<double>(FrameOf("LevelUnloaded") - FrameOf("LevelExitReached(next)")) * 0.02, 0.2, 0.021);
    EXPECT_FALSE(levels->IsLevelPlaying());
    EXPECT_EQ(runData->NextRoomNumber(), 2);
}

TEST_F(RoomLifecycleTest, TheDelayBeforePlayStandsStillWhileTheTimeScaleIsZero) {
    StartRun();
    engine::Time::SetTimeScale(0.0f);
    // These 100 frames would be 2 seconds at normal speed, twice the delay, so a countdown that
    // ignored the time scale would have ended by now.
    driver.Run(100);
    EXPECT_EQ(Count("StartGamePlay"), 0);
    EXPECT_FALSE(levels->IsLevelPlaying());
    engine::Time::SetTimeScale(1.0f);
    RunUntil("StartGamePlay");
    EXPECT_EQ(Count("StartGamePlay"), 1);
    EXPECT_TRUE(levels->IsLevelPlaying());
}

TEST_F(RoomLifecycleTest, ANewEnemyStopsTheCompletionAndClosesTheDoorOnceAndItsDeathCompletesTheRoomAgain) {
    StartRun();
    Enemy* first = Spawn();
    // Closed in the same frame as the spawn: no step lies between the two.
    EXPECT_TRUE(DoorClosed());
    RunUntil("StartGamePlay");
    Kill(first);
    ASSERT_EQ(Count("LevelCleared"), 1);
    RunUntil("LevelCompleted");
    EXPECT_FALSE(Exit()->closed);
    // A late one: the dead first one stays dead, so the room is cleared and completed again.
    Kill(Spawn());
    RunUntil("LevelCompleted", 2);
    ASSERT_EQ(Count("LevelCleared"), 2);

    Enemy* spawned = Spawn();
    EXPECT_TRUE(DoorClosed());
    engine::Animator* door = Visual()->_doorAnimator.Get();
    EXPECT_TRUE(door->GetBool(LevelExitVisual::RESET));
    EXPECT_FALSE(door->GetBool(LevelExitVisual::OPEN));
    // The trigger is cleared by hand so that it can be set again only by another closing. The door
    // is already closed when the second enemy comes, so it must stay unset.
    door->ResetTrigger(LevelExitVisual::RESET);
    Enemy* second = Spawn();
    EXPECT_FALSE(door->GetBool(LevelExitVisual::RESET)) << "a second enemy replays the closing";
    Kill(spawned);
    // One of the two enemies is still alive, so the count of clears stays at 2 until the other one
    // dies as well.
    EXPECT_EQ(Count("LevelCleared"), 2);
    Kill(second);
    EXPECT_EQ(Count("LevelCleared"), 3);
    // A new enemy while the completion routine runs stops it: no LevelCompleted follows that one.
    Enemy* third = Spawn();
    // A completion with nothing to wait for takes two frames, so after five an unstopped routine
    // would have raised the count of completions to 3.
    driver.Run(5);
    EXPECT_EQ(Count("LevelCompleted"), 2);
    EXPECT_TRUE(DoorClosed());
    Kill(third);
    RunUntil("LevelCompleted", 3);
    EXPECT_EQ(Count("LevelCleared"), 4);
    EXPECT_FALSE(DoorClosed());
    EXPECT_TRUE(door->GetBool(LevelExitVisual::OPEN));
    EXPECT_TRUE(Visual()->_lightGO.Get()->ActiveSelf());
}

TEST_F(RoomLifecycleTest, TheClearedTestNeedsAClearedModeACharacterAndNoRunningRoutine) {
    StartRun();
    Enemy* bat = Spawn();
    RunUntil("StartGamePlay");
    levels->TryIfLevelCompleted();
    EXPECT_EQ(Count("LevelCleared"), 0) << "an enemy lives";
    // The character is taken away before the kill, so the check set off by the enemy's death finds
    // the mode cleared but nobody to complete the room for.
    levels->SetPlayer(nullptr);
    Kill(bat);
    EXPECT_EQ(Count("LevelCleared"), 0) << "no character";
    levels->SetPlayer(player);
    levels->TryIfLevelCompleted();
    EXPECT_EQ(Count("LevelCleared"), 1);
    // The completion routine started by the call above is still running, and a repeated check must
    // not announce the same clear twice.
    levels->TryIfLevelCompleted();
    EXPECT_EQ(Count("LevelCleared"), 1) << "the routine runs";
    RunUntil("LevelCompleted");
    // With nothing to wait for, the door opens two frames after LevelCleared: one frame for the loot,
    // one after the blockers were activated, then the rest at once.
    EXPECT_EQ(FrameOf("LevelCompleted") - FrameOf("LevelCleared"), 2);
}

TEST_F(RoomLifecycleTest, APendingLevelUpComesBeforeTheBlockersAndTheDoor) {
    StartRun();
    Enemy* bat = Spawn();
    RunUntil("StartGamePlay");
    player->goingToLevelUp = true;
    Kill(bat);
    // Twenty frames are far more than the two that an unhindered completion needs, so the level-up
    // is what holds the door.
    driver.Run(20);
    EXPECT_EQ(Count("LevelCompleted"), 0);
    player->goingToLevelUp = false;
    RunUntil("LevelCompleted");
    EXPECT_EQ(Count("LevelCompleted"), 1);
}

// The currency bar's fly-in of the room's gains comes before the door: the room completes once it ends.
TEST_F(RoomLifecycleTest, TheDoorWaitsForTheCurrencyFlyInToEnd) {
    auto* hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    auto* overlay = engine::SceneObject::Create("Overlay")->AddComponent<AnimatingCurrencyOverlay>();
    hub->currencyOverlay = overlay;
    LoadHub(*hub, driver);
    StartRun();
    Enemy* bat = Spawn();
    RunUntil("StartGamePlay");
    // The fly-in is marked as running before the kill, so the completion routine finds it already
    // under way. Only the door waits for it; LevelCleared comes without delay.
    overlay->AnimateAdded(true);
    Kill(bat);
    driver.Run(20);
    EXPECT_EQ(Count("LevelCleared"), 1);
    EXPECT_EQ(Count("LevelCompleted"), 0);
    overlay->AnimateAdded(false);
    RunUntil("LevelCompleted");
    EXPECT_EQ(Count("LevelCompleted"), 1);
}

// A blessing room without enemies: the character's own check clears it, the book becomes active, and
// the door opens once the book's window has closed and the book has left the blocker list.
TEST_F(RoomLifecycleTest, TheBlessingBookKeepsTheDoorClosedUntilItsWindowHasClosed) {
    FakeWindows windows;
    // The room type has to be changed before StartRun, which loads the first room from this flow.
    flow->flow[0].roomType = RoomType::BlessingRoom;
    StartRun();
    engine::SceneObject* object = engine::SceneObject::Create("Book");
    BlessingBook* book = nullptr;
    {
        // The book's collider and window are assigned before the batch's scope ends; keep these
        // lines inside the braces.
        engine::ConstructionBatch batch;
        book = object->AddComponent<BlessingBook>();
        book->_collider = object->AddComponent<engine::BoxCollider2D>();
        book->_windowDefinition = engine::Asset::CreateInstance<WindowDefinition>();
    }
    // The book is on the blocker list from the moment it is built, but it is inactive until the
    // room has been cleared.
    ASSERT_EQ(levels->ExitBlockers().size(), 1u);
    EXPECT_FALSE(book->IsBlockerActive());
    RunUntil("StartGamePlay");
    // No enemy dies in this room, so nothing else sets off the check and the test calls it
    // directly.
    levels->TryIfLevelCompleted();
    ASSERT_EQ(Count("LevelCleared"), 1);
    driver.Run(3);
    EXPECT_TRUE(book->IsBlockerActive());
    driver.Run(20);
    EXPECT_EQ(Count("LevelCompleted"), 0);
    // Touching the book opens its window but does not free the door. The book leaves the blocker
    // list as the window closes, with no step needed, and only then can the completion go on.
    book->OnTriggerEnter2D(playerCollider);
    ASSERT_EQ(windows.opened.size(), 1u);
    driver.Run(5);
    EXPECT_EQ(Count("LevelCompleted"), 0);
    windows.Close({});
    EXPECT_TRUE(levels->ExitBlockers().empty());
    RunUntil("LevelCompleted");
    EXPECT_EQ(Count("LevelCompleted"), 1);
    EXPECT_FALSE(Exit()->closed);
}

// Leaving room 3 of a run: the reward of the room is added to the total, and claimed silently when it
// can be claimed fully; a classic run makes its snapshot available, written at the end of the frame.
TEST_F(RoomLifecycleTest, LeavingARoomClaimsItsRewardAndAClassicRunWritesItsSnapshot) {
    RoomRewardClaimer claimer;
    const struct {
        GameModeType mode;
        bool refused;
    } cases[] = {{GameModeType::Classic, false}, {GameModeType::Classic, true}, {GameModeType::DailyTask, false}};
    for (const auto& c : cases) {
        // The trace number joins the mode and the refusal, mode times ten plus one if refused, so
        // a failure shows which case it came from.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + (c.refused ? 1 : 0));
        log.clear();
        claimer.claimed.clear();
        StartRun();
        RunUntil("StartGamePlay");
        runData->SetCurrentGameModeType(c.mode);
        runData->SetNextRoomNumber(4); // room 3
        // Both the saved run data and the live one are reset, so a flag found set later can come
        // only from leaving this room.
        SaveData::CurrentRunData()->SetSaveAvailable(false);
        runData->SetSaveAvailable(false);
        auto reward = std::make_shared<RoomReward>();
        if (c.refused) claimer.refused.insert(reward.get());
        // The reward's index is the next room's number less one: 4 gives index 3, the last of the
        // four. Only that entry is kept in a variable, so claiming one of its neighbours would
        // fail the pointer comparison.
        runData->SetGeneratedRewardsForRun(std::make_shared<RunDataSO::RewardList>(RunDataSO::RewardList{
            std::make_shared<RoomReward>(), std::make_shared<RoomReward>(), std::make_shared<RoomReward>(), reward}));
        levels->TryIfLevelCompleted();
        RunUntil("LevelCompleted");
        driver.Run(2);
        WalkIntoExit();
        // Five frames are half of the 0.2 second fade, so the room has not been left yet and no
        // snapshot may be available.
        driver.Run(5);
        EXPECT_EQ(Count("LevelUnloaded"), 0);
        EXPECT_FALSE(runData->SaveAvailable());
        RunUntil("LevelUnloaded");
        EXPECT_EQ(runData->SaveAvailable(), c.mode == GameModeType::Classic);
        // The reward joins the run's total even when the claimer refuses it; a refusal skips only
        // the claim.
        ASSERT_EQ(runData->RunRewards->Rewards()->size(), 1u);
        EXPECT_EQ(claimer.claimed, c.refused ? std::vector<const IRewardInstance*>{}
                                             : std::vector<const IRewardInstance*>{reward.get()});
        // The next room is asked for in the same frame; the snapshot is written at its end.
        EXPECT_EQ(runData->NextRoomNumber(), 5);
        driver.Step();
        if (c.mode == GameModeType::Classic) {
            EXPECT_TRUE(SaveData::CurrentRunData()->SaveAvailable());
            // The live data has already moved on to 5, but the written snapshot holds 4, the
            // number from before the next room was asked for.
            EXPECT_EQ(SaveData::CurrentRunData()->NextRoomNumber(), 4);
        }
        RunUntil("LevelLoadCompleted", 2);
        // Each case finishes its run once the next room has loaded, so the next one starts without
        // a run still in progress.
        levels->FinishRun(RunResultType::Surrender);
    }
}

TEST_F(RoomLifecycleTest, ASecondContactWithTheSameExitDoesNothing) {
    // With three rooms a second advance would still find a room to go to, and it would show as a
    // room number of 3.
    SetRooms(3);
    StartRun();
    RunUntil("StartGamePlay");
    levels->TryIfLevelCompleted();
    RunUntil("LevelCompleted");
    WalkIntoExit();
    // Contacts are repeated in the same frame and again three frames into the fade, while the
    // first one is still being carried out. The number must go from 1 to 2 and no further.
    WalkIntoExit();
    driver.Run(3);
    WalkIntoExit();
    RunUntil("LevelLoadCompleted", 2);
    driver.Run(20);
    EXPECT_EQ(Count("LevelExitReached(next)"), 1);
    EXPECT_EQ(Count("LevelUnloaded"), 1);
    EXPECT_EQ(Count("LevelLoadStarted"), 2);
    EXPECT_EQ(runData->NextRoomNumber(), 2);
}

TEST_F(RoomLifecycleTest, ASurrenderWhileTheRoomIsBeingLeftLoadsNoFurtherRoom) {
    StartRun();
    RunUntil("StartGamePlay");
    levels->TryIfLevelCompleted();
    RunUntil("LevelCompleted");
    WalkIntoExit();
    // Three frames lie well inside the ten of the fade, so the surrender comes before
    // LevelUnloaded. The 30 frames after it give a second load ample time to show itself.
    driver.Run(3);
    levels->FinishRun(RunResultType::Surrender);
    driver.Run(30);
    EXPECT_EQ(Count("LevelLoadStarted"), 1);
    EXPECT_EQ(runData->NextRoomNumber(), 1);
    EXPECT_FALSE(levels->IsRunPlaying());
}

TEST_F(RoomLifecycleTest, TheLastRoomsExitUnloadsAtOnceAndFinishesTheRunCompleted) {
    FakeWindows windows;
    auto provider = engine::Asset::CreateInstance<WindowProvider>();
    auto afterLevel = engine::Asset::CreateInstance<WindowDefinition>();
    auto afterEvent = engine::Asset::CreateInstance<WindowDefinition>();
    WindowSetter afterLevelSetter{"AfterLevel", afterLevel};
    provider->Fields(afterLevelSetter);
    WindowSetter afterEventSetter{"AfterEvent", afterEvent};
    provider->Fields(afterEventSetter);
    GlobalData::RegisterData<WindowProvider>(provider);
    // Both cases read the same world's progress. The daily task comes first because it expects the
    // boss not to be marked as killed, and the classic case then sets that mark.
    const struct {
        GameModeType mode;
        bool bossKilled;
    } cases[] = {{GameModeType::DailyTask, false}, {GameModeType::Classic, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        log.clear();
        SetRooms(2);
        StartRun();
        RunUntil("StartGamePlay");
        // With two rooms, a next room number of 2 means that the current room is the last one.
        runData->SetNextRoomNumber(2); // the last room
        runData->SetCurrentGameModeType(c.mode);
        levels->TryIfLevelCompleted();
        RunUntil("LevelCompleted");
        WalkIntoExit();
        // The names are read without a step after the contact, so the unloading must happen within
        // that call. The last room has no fade, unlike an exit to a further room.
        const std::vector<std::string> names = Names();
        // Stops the test before the iterator arithmetic below if fewer than two signals were
        // logged.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
                  (std::vector<std::string>{"LevelExitReached(last)", "LevelUnloaded"}));
        EXPECT_EQ(FrameOf("LevelUnloaded"), FrameOf("LevelExitReached(last)"));
        EXPECT_EQ(world->ProgressData()->FinalBossKilled(), c.bossKilled);
        // The run is reported as finished only after a window opened at its end has been closed.
        if (!windows.opened.empty()) windows.Close({});
        EXPECT_EQ(Names().back(), "RunFinished 0");
    }
}

// A whole classic run of a starting, a combat and a boss room, each with one enemy that the test kills
// once play has started; each room's reward is claimed as the room is left.
TEST_F(RoomLifecycleTest, AWholeRunEndsCompletedClaimsEachRoomsRewardAndUnlocksTheNextWorld) {
    FakeWindows windows;
    RoomRewardClaimer claimer;
    auto provider = engine::Asset::CreateInstance<WindowProvider>();
    auto afterLevel = engine::Asset::CreateInstance<WindowDefinition>();
    WindowSetter setter{"AfterLevel", afterLevel};
    provider->Fields(setter);
    GlobalData::RegisterData<WindowProvider>(provider);
    auto next = engine::Asset::CreateInstance<GameWorldNormal>();
    next->SetUniqueID("W2");
    next->levelFlowDefinition = flow;
    // The new world goes behind the one being played in the list of normal worlds, which makes it
    // the next to unlock. It is entered with the translator as well.
    GlobalData::Get<GameWorldsDefinition>()->normalWorlds.push_back(next);
    GlobalData::Get<GameWorldDefinitionsTranslator>()->Definitions().push_back(next);
    // It has to start out locked, or finding it unlocked at the end would prove nothing.
    ASSERT_FALSE(next->ProgressData()->Unlocked());

    flow->flow = {LevelType{RoomType::StartingRoom, false}, LevelType{RoomType::CombatRoom, false},
                  LevelType{RoomType::BossRoom, false}};
    StageVariantLink boss;
    // Rooms are counted from 0 here, so index 2 is the third room of the flow, the boss room.
    boss.index = 2;
    boss.variants = {StageProbability{hall, 1.0f}};
    flow->bossVariants = {boss};
    auto stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
    auto health = engine::Asset::CreateInstance<TestFloatStat>();
    health->SetBase(250.0f);
    health->Refresh();
    stats->health = health;
    GlobalData::RegisterData<PlayerAttributesStatic>(stats);
    // Capturing starts just before the run does, so the check at the end covers the log of the run
    // and not the set-up above.
    engine::LogCapture capture;
    levels->StartNormalRun(false);
    RunDataSO::RewardList rewards{std::make_shared<RoomReward>(), std::make_shared<RoomReward>(),
                                  std::make_shared<RoomReward>()};
    // The vector is copied but its shared pointers still lead to the same objects, so the loop can
    // compare each claimed reward with this list by address.
    runData->SetGeneratedRewardsForRun(std::make_shared<RunDataSO::RewardList>(rewards));
    for (int room = 0; room < 3; ++room) {
        SCOPED_TRACE(room);
        // The signals are counted over the whole run, so room 0 waits for the first occurrence and
        // room 2 for the third.
        RunUntil("LevelLoadCompleted", room + 1);
        Enemy* enemy = Spawn();
        RunUntil("StartGamePlay", room + 1);
        Kill(enemy);
        RunUntil("LevelCompleted", room + 1);
        ASSERT_EQ(Count("LevelCompleted"), room + 1);
        WalkIntoExit();
        RunUntil("LevelUnloaded", room + 1);
        // By the time of LevelUnloaded the reward of the room being left has been claimed, and
        // exactly one is added per room, in the order of the list.
        ASSERT_EQ(claimer.claimed.size(), static_cast<std::size_t>(room + 1));
        EXPECT_EQ(claimer.claimed.back(), rewards[static_cast<std::size_t>(room)].get());
    }
    EXPECT_EQ(Count("LevelExitReached(next)"), 2);
    EXPECT_EQ(Count("LevelExitReached(last)"), 1);
    EXPECT_TRUE(next->ProgressData()->Unlocked());
    EXPECT_TRUE(world->ProgressData()->FinalBossKilled());
    ASSERT_EQ(windows.opened.size(), 1u);
    // All three rooms are done and the next world is unlocked, yet the run is not finished while
    // its one window is still open.
    EXPECT_EQ(Count("RunFinished 0"), 0);
    windows.Close({});
    EXPECT_EQ(Names().back(), "RunFinished 0");
    // Every entry must have the plain Log level, so a warning or an error anywhere in the run
    // fails the test even if all the signals came in order.
    for (const engine::LogEntry& entry : capture.Entries())
        EXPECT_EQ(entry.level, engine::LogLevel::Log) << entry.message;
}

TEST_F(RoomLifecycleTest, TheCharactersFinalDeathDisablesTheLevelMode) {
    struct CountingMode : LevelMode {
        int* disables;
        explicit CountingMode(int* count) : disables(count) {}
        void Disable() override { ++*disables; }
    };
    int disables = 0;
    StartRun();
    // Set after StartRun, so that the counting mode is the current one when the death is
    // dispatched. The count is read right after the dispatch, which means the mode is disabled
    // within it.
    levels->SetLevelMode(std::make_shared<CountingMode>(&disables));
    levels->PlayerDied().Dispatch();
    EXPECT_EQ(disables, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
