/*
 * Runs the engagement time tracker beside the run service under a hand-driven clock. One test
 * checks the seconds that the tutorial stores; the other checks that a commit made during play
 * waits for the end of the room before the save file is written.
 */
#include "tests/runs/run/RunServiceFixture.h"

#include "runs/run/GameLevelManager.h"

#include "services/engagement/EngagementTimeTracker.h"
#include "services/records/IEndOfLevelQueue.h"

#include "persistence/savedata/SaveData.h"
#include "services/records/TimeTrackerSO.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class EngagementTrackingTest : public RunServiceFixture {
protected:
    EngagementTrackingTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 6, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        // The clock is installed globally and before the tracker is created, so the tracker starts
        // out on it. The destructor has to put the usual clock back, or later tests would read
        // this one.
        DateTime::SetClock(clock);
        tracker = engine::SceneObject::Create("EngagementTimeTracker")->AddComponent<EngagementTimeTracker>();
        tracker->_DestroyProtectionType = DestroyProtectionType::None;
        tracker->StartRoutine(tracker->LoadingRoutine());
        driver.Step();
    }
    ~EngagementTrackingTest() override { DateTime::ResetClock(); }

    std::shared_ptr<base::runtime::ManualClock> clock;
    EngagementTimeTracker* tracker = nullptr;
};

TEST_F(EngagementTrackingTest, TheTutorialTakesTheTrackedSecondsOfTheRegisteredTracker) {
    StartWorlds({5});
    StartView();
    SaveData::TimeTracker()->GetEngagementTimeSO().SetRecordedTimeSeconds(100);
    clock->Advance(TimeSpan::FromSeconds(42));
    levels->StartTutorial();
    // The 100 seconds already recorded plus the 42 that the clock has advanced since.
    EXPECT_EQ(runData->TutorialTime, 142);
}

TEST_F(EngagementTrackingTest, ACommitDuringARoomIsWrittenOnlyOnceTheRoomStopsPlaying) {
    // The run service is itself the registered queue that end-of-level work goes through.
    EXPECT_EQ(Service<IEndOfLevelQueue>(), static_cast<IEndOfLevelQueue*>(levels));
    levels->LevelLoadCompleted().Dispatch();
    driver.Run(60);
    ASSERT_TRUE(levels->IsLevelPlaying());
    // Later counts are compared with this one, so writes made before the commit do not matter.
    const int before = Writes("timetracker.dat");
    clock->Advance(TimeSpan::FromSeconds(5));
    tracker->Commit(true);
    // Stepping here gives a write that ignores the playing room the chance to show itself.
    driver.Run(3);
    EXPECT_EQ(Writes("timetracker.dat"), before);
    levels->LevelUnloaded().Dispatch();
    driver.Run(2);
    EXPECT_EQ(Writes("timetracker.dat"), before + 1);
    EXPECT_EQ(SaveData::TimeTracker()->GetEngagementTimeSO().RecordedTimeSeconds(), 5);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
