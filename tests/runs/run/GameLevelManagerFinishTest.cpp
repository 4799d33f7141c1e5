/*
 * Drives the run service through the starts and ends of runs. RunServiceFixture supplies the
 * service with recorders for windows, loot, signals and finished results, so a test calls
 * FinishRun or a start method and reads those records. A classic or daily-task run that completed
 * or died ends in two steps: a window opens, and closing it finishes the run. A surrender goes
 * straight to the finish. Starts made here get no further than the room selector, because the
 * flows have no room variants.
 */
#include "tests/runs/run/RunServiceFixture.h"

#include "runs/run/AfterLevelContext.h"
#include "runs/run/GameLevelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GameLevelManagerFinishTest : public RunServiceFixture {};

TEST_F(GameLevelManagerFinishTest, AClassicDeathOpensTheAfterLevelWindowAndClosingItFinishesTheRun) {
    runData->SetCurrentGameModeType(GameModeType::Classic);
    runData->SetSaveAvailable(true);
    // Time is stopped first, so the scale of 1 after closing shows that the finish restored it.
    engine::Time::SetTimeScale(0.0f);
    levels->FinishRun(RunResultType::Died);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, afterLevel);
    EXPECT_EQ(OpenedContext().Result, RunResultType::Died);
    EXPECT_EQ(OpenedContext().CurrentStage, 3);
    // The saved run is already gone while the window is open, before the finish is reported.
    EXPECT_FALSE(runData->SaveAvailable());
    EXPECT_FALSE(levels->IsLevelPlaying());
    EXPECT_EQ(loot->lootListClearings, 1);
    EXPECT_TRUE(finished.empty());

    windows.Close({});
    EXPECT_EQ(finished, std::vector<RunResultType>{RunResultType::Died});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(disposals, 1);
    // The level mode is released by the finish itself, so code that runs after it must expect null
    // here.
    EXPECT_EQ(levels->CurrentLevelMode(), nullptr);
}

TEST_F(GameLevelManagerFinishTest, TheModeChoosesTheWindowAndACompletedRunIsAWholeHundred) {
    const struct {
        GameModeType mode;
        RunResultType result;
        std::shared_ptr<WindowDefinition> window;
    } cases[] = {{GameModeType::Classic, RunResultType::Completed, afterLevel},
                 {GameModeType::DailyTask, RunResultType::Died, afterEvent},
                 {GameModeType::DailyTask, RunResultType::Completed, afterEvent}};
    std::size_t index = 0;
    // Windows are not closed between the cases, so the list of opened ones grows by one on each
    // pass and index picks out the latest.
    for (const auto& c : cases) {
        runData->SetCurrentGameModeType(c.mode);
        levels->FinishRun(c.result);
        ASSERT_EQ(windows.opened.size(), index + 1);
        EXPECT_EQ(windows.opened[index].definition, c.window) << index;
        const bool completed = c.result == RunResultType::Completed;
        // The expected values are the two ends of the scale: 100 for a completed run and, since
        // the test sets up no progress, 0 for a death.
        EXPECT_EQ(OpenedContext(index).CompletedPercentage, completed ? 100 : 0) << index;
        EXPECT_EQ(OpenedContext(index).CurrentStageCompletedPercentage, completed ? 100 : 0) << index;
        ++index;
    }
}

TEST_F(GameLevelManagerFinishTest, ASurrenderOpensNoWindowAndFinishesAtOnce) {
    runData->SetCurrentGameModeType(GameModeType::Classic);
    levels->FinishRun(RunResultType::Surrender);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(finished, std::vector<RunResultType>{RunResultType::Surrender});
    EXPECT_EQ(disposals, 1);
}

// In test mode FinishRun leaves the run standing for these two results: no window, no finish and
// no disposal, just one interruption per call.
TEST_F(GameLevelManagerFinishTest, ATestRunThatEndsCompletedOrDiedOnlyReportsTheInterruption) {
    runData->SetCurrentGameModeType(GameModeType::Test);
    levels->FinishRun(RunResultType::Completed);
    levels->FinishRun(RunResultType::Died);
    EXPECT_EQ(testInterruptions, 2);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(disposals, 0);
}

TEST_F(GameLevelManagerFinishTest, ADeathInTheTutorialRestoresTheBaseHealthAndStepsTheRoomBack) {
    // The three health values start at 0, 400 and 300, so the 250 expected in each of them can
    // only come from DeathInTutorial.
    runData->SetPlayerHealth(0.0f);
    runData->SetPlayerMaxHealth(400.0f);
    runData->SetPlayerBaseMaxHealth(300.0f);
    levels->DeathInTutorial();
    EXPECT_FLOAT_EQ(runData->PlayerHealth(), 250.0f);
    EXPECT_FLOAT_EQ(runData->PlayerMaxHealth(), 250.0f);
    EXPECT_FLOAT_EQ(runData->PlayerBaseMaxHealth(), 250.0f);
    EXPECT_EQ(runData->NextRoomNumber(), 3);
}

TEST_F(GameLevelManagerFinishTest, AStartWithoutARunScreenViewLogsAndEndsWithAnError) {
    int starts = 0;
    levels->RunStarted().AddListener(GameLevelManager::Action::FromLambda([&] { ++starts; }));
    engine::LogCapture capture;
    // StartView has not been called, so there is no view to run in. The start fails before
    // RunStarted is raised, yet it still passes through the finish, which lets listeners see the
    // Error result.
    levels->StartNormalRun(false);
    EXPECT_TRUE(capture.Contains("there is no run screen view with a room selector"));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(finished, std::vector<RunResultType>{RunResultType::Error});
    EXPECT_FALSE(levels->IsRunPlaying());
}

TEST_F(GameLevelManagerFinishTest, LeavingARoomAddsItsRewardToTheRunTotalAndStopsPlay) {
    runData->InitializeNewRun();
    runData->SetNextRoomNumber(2);
    auto reward = std::make_shared<RoomReward>();
    // Three rewards are generated for the run, and leaving one room must add just one of them to
    // the total.
    runData->SetGeneratedRewardsForRun(std::make_shared<RunDataSO::RewardList>(
        RunDataSO::RewardList{std::make_shared<RoomReward>(), reward, std::make_shared<RoomReward>()}));
    // The room counts as playing after its load has been announced and the driver has been
    // stepped. Unloading ends play at once, with no further step.
    levels->LevelLoadCompleted().Dispatch();
    driver.Run(60);
    ASSERT_TRUE(levels->IsLevelPlaying());
    levels->LevelUnloaded().Dispatch();
    EXPECT_FALSE(levels->IsLevelPlaying());
    ASSERT_EQ(runData->RunRewards->Rewards()->size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<RoomReward>(runData->RunRewards->Rewards()->front()), nullptr);
}

TEST_F(GameLevelManagerFinishTest, TheStageNumberByAllCountsTheRoomsOfTheNormalWorldsBefore) {
    GameModeManager* modes = StartWorlds({21, 26, 30});
    modes->SetCurrentNormalWorld(worldsDefinition->normalWorlds[2]);
    runData->SetNextRoomNumber(5);
    // The 49 equals 20 + 25 + 4: the two earlier worlds count up to their last rooms, 20 and 25
    // when numbered from zero, and a next room of 5 puts the player in room 4.
    EXPECT_EQ(levels->GetCurrentStageNumberByAll(), 49);
}

TEST_F(GameLevelManagerFinishTest, TheLevelCountIsTheCurrentFlowsAndZeroWithoutOne) {
    EXPECT_EQ(levels->LevelCount(), 0) << "no worlds service";
    GameModeManager* modes = StartWorlds({21, 26});
    // A flow's count is the number of its last room: one less than its rooms.
    modes->SetCurrentBundle(worldsDefinition->normalWorlds[0]);
    EXPECT_EQ(levels->LevelCount(), 20);
    modes->SetCurrentBundle(worldsDefinition->normalWorlds[1]);
    EXPECT_EQ(levels->LevelCount(), 25);
    modes->SetCurrentBundle(nullptr);
    EXPECT_EQ(levels->LevelCount(), 0) << "no current flow";
}

TEST_F(GameLevelManagerFinishTest, AClassicStartPreparesTheRunAndAnnouncesItBeforeTheFirstRoom) {
    GameModeManager* modes = StartWorlds({5});
    StartView();
    ASSERT_EQ(levels->GameView(), view);
    // The bundle is cleared so that the start has to choose one itself; the first normal world is
    // expected.
    modes->SetCurrentBundle(nullptr);
    const int startCount = runData->RunStartCount();
    // Revives and exit blockers are given values that the start must change: 0 revives become 1,
    // and the blocker list is emptied.
    runData->SetNumRevivesRemaining(0);
    levels->AddExitBlocker(nullptr);
    // Count returns the position in counters of the tally kept for this signal, hence the cast
    // wherever it is read.
    const int started = Count(levels->RunStarted());
    // The listener would not produce 99 here, so that value would show that RunStarted was never
    // raised. A 0 shows it was raised before the run ended.
    std::size_t finishedBeforeStart = 99;
    levels->RunStarted().AddListener(
        GameLevelManager::Action::FromLambda([&] { finishedBeforeStart = finished.size(); }));
    engine::LogCapture capture;
    levels->StartNormalRun(false);
    EXPECT_EQ(modes->CurrentBundle(), worldsDefinition->normalWorlds[0]);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(runData->RunStartCount(), startCount + 1);
    EXPECT_EQ(loot->expScalingInitializations, 1);
    EXPECT_EQ(loot->dropInitializations, 1);
    EXPECT_EQ(runData->NumRevivesRemaining(), 1);
    EXPECT_TRUE(levels->ExitBlockers().empty());
    EXPECT_FALSE(levels->DisableExperienceGain());
    EXPECT_EQ(*counters[static_cast<std::size_t>(started)], 1);
    // The first room is asked for after RunStarted; this flow has no room variants, so the room
    // selector ends the run with an error.
    EXPECT_EQ(finishedBeforeStart, 0u);
    EXPECT_TRUE(capture.Contains("No room variant for room 0"));
    EXPECT_EQ(finished, std::vector<RunResultType>{RunResultType::Error});
    EXPECT_FALSE(levels->IsRunPlaying());
}

TEST_F(GameLevelManagerFinishTest, TheTutorialStartsWithoutRunStartedAndWithoutRevives) {
    StartWorlds({5});
    StartView();
    const int started = Count(levels->RunStarted());
    engine::LogCapture capture;
    levels->StartTutorial();
    EXPECT_EQ(*counters[static_cast<std::size_t>(started)], 0);
    // A classic start grants one revive. The tutorial grants none, although it runs in the same
    // Classic mode.
    EXPECT_EQ(runData->NumRevivesRemaining(), 0);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_FALSE(levels->IsRunPlaying());
}

TEST_F(GameLevelManagerFinishTest, AnEventRunOnABundleWithoutAWorldSkinChangesNothing) {
    GameModeManager* modes = StartWorlds({5});
    StartView();
    runData->SetCurrentGameModeType(GameModeType::Classic);
    const int started = Count(levels->RunStarted());
    // The bundle has neither a skin nor a flow. It has to be refused before anything is touched:
    // bundle, mode, loot and signal stay as they were.
    auto bundle = std::make_shared<SimpleGameBundle>(nullptr, nullptr);
    levels->StartEventRun(bundle);
    EXPECT_NE(modes->CurrentBundle(), bundle);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(loot->dropInitializations, 0);
    EXPECT_EQ(*counters[static_cast<std::size_t>(started)], 0);
}

TEST_F(GameLevelManagerFinishTest, TheRunScreensJoystickCameraAndRoomSelectorAreTheServicesOnes) {
    EXPECT_EQ(levels->PlayersJoystick(), nullptr);
    EXPECT_EQ(levels->LevelSelector(), nullptr);
    StartView();
    auto* joystick = engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();
    // The joystick is set after StartView and is still found, so the service reads it from the
    // view on request and does not keep the value it had at the start.
    view->joystick = joystick;
    EXPECT_EQ(levels->PlayersJoystick(), joystick);
    EXPECT_EQ(levels->LevelSelector(), view->LevelSelector());
    EXPECT_NE(levels->LevelSelector(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
