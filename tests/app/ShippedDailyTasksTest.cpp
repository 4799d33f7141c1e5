// The shipped events gate and daily tasks, loaded by the start-up: the events system is locked for a new
// player and opens once five of Magic Forest's rooms were cleared; the day's task follows the local date
// (day 739,676 of the calendar is even: the first of the two tasks), the next local midnight brings
// the other one with no start counted, and a relaunch within the day keeps the task and its starts.
#include "tests/app/ShippedGameTest.h"

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTasksManager.h"
#include "meta/events/EventsDataSO.h"
#include "meta/events/GameEventsManager.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class ShippedDailyTasks : public ShippedGameTest {
protected:
    ShippedDailyTasks()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
    }
    ~ShippedDailyTasks() override { DateTime::ResetClock(); }

    void Boot() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
    }
    void Relaunch() {
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }
    static std::string CurrentTaskID() {
        const auto task = Service<DailyTasksManager>()->CurrentTask();
        return task ? task->UniqueID() : std::string();
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
};

TEST_F(ShippedDailyTasks, TheEventsOpenAfterFiveForestRoomsAndTheTaskFollowsTheLocalDate) {
    engine::LogCapture log;
    Boot();
    ASSERT_NE(Service<GameEventsManager>(), nullptr);
    ASSERT_NE(Service<DailyTasksManager>(), nullptr);
    EXPECT_FALSE(Service<GameEventsManager>()->SystemUnlocked()) << "a new player";
    EXPECT_EQ(CurrentTaskID(), "ForestRush");
    const auto timer = Service<ITimerManager>()->GetTimerInfo("DailyTasksPeriod");
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->Duration(), 15.0f * 3600.0f) << "to the next local midnight";

    Service<GameModeManager>()->SetTutorialCompleted();
    const auto forest = engine::Resources::Load<GameWorld>("Worlds/World0");
    ASSERT_NE(forest, nullptr);
    ASSERT_TRUE(forest->ProgressData()->Unlocked());
    forest->ProgressData()->SetMaxRoomReached(5);
    Service<GameEventsManager>()->CheckSystemUnlocked();
    EXPECT_FALSE(Service<GameEventsManager>()->SystemUnlocked()) << "four rooms cleared";
    forest->ProgressData()->SetMaxRoomReached(6);
    Service<GameEventsManager>()->CheckSystemUnlocked();
    EXPECT_TRUE(Service<GameEventsManager>()->SystemUnlocked());
    EXPECT_TRUE(SaveData::EventsData()->SystemUnlocked());

    Service<DailyTasksManager>()->CurrentTask()->OnRunStarted();
    clock->Advance(TimeSpan::FromHours(15));
    Service<ITimerManager>()->RefreshAll();
    driver.Run(5);
    EXPECT_EQ(CurrentTaskID(), "ForestTrial");
    EXPECT_EQ(Service<DailyTasksManager>()->CurrentTask()->CurrentStartCount(), 0);
    Service<DailyTasksManager>()->CurrentTask()->OnRunStarted();

    driver.Run(60);
    Relaunch();
    EXPECT_EQ(CurrentTaskID(), "ForestTrial");
    EXPECT_EQ(Service<DailyTasksManager>()->CurrentTask()->CurrentStartCount(), 1);
    EXPECT_TRUE(Service<GameEventsManager>()->SystemUnlocked());
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
