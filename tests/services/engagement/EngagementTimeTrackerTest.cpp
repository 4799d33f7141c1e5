/*
 * Checks how seconds of play are counted, committed to the save record and reported, on a clock
 * the tests move by hand. The tracker keeps committed seconds plus the timestamp at which the
 * running stretch began; its total is the first plus the time since the second. Pausing, resuming
 * and the passing of real frame time move seconds from the running part into the record. Marking
 * the record for saving goes through a fake end-of-level queue, and the new-user event is read
 * from a recording analytics provider.
 */
#include "services/engagement/EngagementTimeTracker.h"

#include "services/analytics/BaseAnalyticsManager.h"
#include "services/engagement/Engagement.h"
#include "services/records/IEngagementTimeTracker.h"
#include "tests/services/support/FakeEndOfLevelQueue.h"
#include "tests/services/support/RecordingAnalytics.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"
#include "services/records/TimeTrackerSO.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// Clock seconds at 2026-03-02 07:00 local (UTC+1).
constexpr std::int64_t kStart = 1772434800;

// Puts the manual clock in place before the save data is loaded, so the timestamps the tests
// compare all come from it. The fixture shares ownership of the clock in order to move it later.
class EngagementTimeTrackerTest : public SaveDataTest {
protected:
    EngagementTimeTrackerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 6, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        LoadAll();
        RegisterService<IEndOfLevelQueue>(&queue);
    }
    // The queue is a member of this fixture, so the service entry pointing at it is removed before
    // it goes. The clock is global and is put back for the tests that follow.
    ~EngagementTimeTrackerTest() override {
        UnregisterService<IEndOfLevelQueue>(&queue);
        DateTime::ResetClock();
    }

    // Creates a tracker and runs its loading for one frame, after which it is registered and
    // counting if the player is eligible. A second call makes a new tracker over the same save
    // record and replaces the pointer.
    EngagementTimeTracker* StartTracker() {
        tracker = engine::SceneObject::Create("EngagementTimeTracker")->AddComponent<EngagementTimeTracker>();
        tracker->_DestroyProtectionType = DestroyProtectionType::None;
        tracker->StartRoutine(tracker->LoadingRoutine());
        driver.Step();
        return tracker;
    }
    // The analytics service over a recording provider; the provider's log is what was sent.
    RecordingAnalytics* StartAnalytics() {
        auto* object = engine::SceneObject::Create("Analytics");
        auto* provider = object->AddComponent<RecordingAnalytics>();
        auto* analytics = object->AddComponent<BaseAnalyticsManager>();
        analytics->_DestroyProtectionType = DestroyProtectionType::None;
        // Must be set before the loading routine starts, as that is what brings the service up
        // over this provider.
        analytics->Implementation = provider;
        analytics->StartRoutine(analytics->LoadingRoutine());
        driver.Step();
        return provider;
    }
    // Seconds of the wall clock and of real frame time pass together.
    void Pass(float seconds) {
        // The clock moves first, so a commit triggered by the frame below already sees the new
        // time. Moving only the clock lets seconds run up without setting off the timed commit.
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step(seconds);
    }
    static EngagementTimeSO& Record() { return SaveData::TimeTracker()->GetEngagementTimeSO(); }

    std::shared_ptr<base::runtime::ManualClock> clock;
    FakeEndOfLevelQueue queue;
    EngagementTimeTracker* tracker = nullptr;
};

TEST_F(EngagementTimeTrackerTest, ANewInstallIsTrackedFromTheLoadAndLogsNewUserOnceAnalyticsComes) {
    StartTracker();
    EXPECT_EQ(Service<IEngagementTimeTracker>(), static_cast<IEngagementTimeTracker*>(tracker));
    // Timestamps follow local time: 06:00 UTC alone would be 1772431200, and the one-hour offset
    // adds 3600.
    EXPECT_EQ(tracker->GetCurrentTimestamp(), kStart);
    EXPECT_TRUE(tracker->IsUserEligibleForTracking());
    EXPECT_EQ(Record().TrackingStartTimestamp(), kStart);
    EXPECT_TRUE(tracker->IsAutoSaving());
    EXPECT_EQ(tracker->TotalUserEngagement(), std::optional<std::int64_t>(0));
    // A pause and resume before a second was recorded does not make the player new twice.
    driver.Pause();
    EXPECT_EQ(Record().RecordedTimeSeconds(), 0);
    driver.Resume();
    clock->Advance(TimeSpan::FromSeconds(10));
    // Nothing is committed yet, so the whole 10 comes from the running part: now minus the start
    // stamp.
    EXPECT_EQ(tracker->TotalUserEngagement(), std::optional<std::int64_t>(10));
    // Analytics arrives only after the tracker has loaded and gone through a pause, and the event
    // must still be sent, exactly once.
    RecordingAnalytics* analytics = StartAnalytics();
    EXPECT_EQ(analytics->Log(), std::vector<std::string>{"A: event new_user"});
}

TEST_F(EngagementTimeTrackerTest, APlayerWithoutARecordWhoOpenedTheAppTwiceIsNeverTracked) {
    // Set before the tracker loads, since with no recorded time the count of openings decides
    // whether the player is new.
    SaveData::AppData()->SetAppOpenCount(2);
    StartTracker();
    RecordingAnalytics* analytics = StartAnalytics();
    EXPECT_FALSE(tracker->IsUserEligibleForTracking());
    EXPECT_EQ(tracker->TotalUserEngagement(), std::nullopt);
    EXPECT_FALSE(tracker->IsAutoSaving());
    driver.Pause();
    driver.Resume();
    // Still 0 and not -1, the value a pause writes for a tracked player: for this one neither
    // pause nor resume touches the record.
    EXPECT_EQ(Record().TrackingStartTimestamp(), 0);
    EXPECT_TRUE(analytics->Log().empty());
    EXPECT_EQ(Engagement::Time(), std::nullopt);
    // A recorded player stays tracked whatever the count of openings.
    Record().SetRecordedTimeSeconds(50);
    EXPECT_TRUE(tracker->IsUserEligibleForTracking());
    EXPECT_EQ(tracker->TotalUserEngagement(), std::optional<std::int64_t>(50));
}

TEST_F(EngagementTimeTrackerTest, BeforeItsLoadTheTrackerHasNoRecordAndNoTotal) {
    tracker = engine::SceneObject::Create("EngagementTimeTracker")->AddComponent<EngagementTimeTracker>();
    EXPECT_EQ(tracker->Data(), nullptr);
    EXPECT_FALSE(tracker->IsUserEligibleForTracking());
    EXPECT_EQ(tracker->TotalUserEngagement(), std::nullopt);
    // Registration is part of loading, so merely adding the component does not offer the service.
    EXPECT_EQ(Service<IEngagementTimeTracker>(), nullptr);
}

TEST_F(EngagementTimeTrackerTest, APauseCommitsAndStopsAResumeStartsAFreshCycleASecondPauseAddsNothing) {
    StartTracker();
    clock->Advance(TimeSpan::FromSeconds(95));
    driver.Pause();
    EXPECT_EQ(Record().RecordedTimeSeconds(), 95);
    // The stamp -1 means that no stretch is running, which is why the total stays at 95 while the
    // clock moves on.
    EXPECT_EQ(Record().TrackingStartTimestamp(), -1);
    EXPECT_FALSE(tracker->IsAutoSaving());
    EXPECT_EQ(tracker->TotalUserEngagement(), std::optional<std::int64_t>(95));
    // Paused twice in a row: there is no start to measure from.
    clock->Advance(TimeSpan::FromSeconds(40));
    tracker->Commit(false);
    EXPECT_EQ(Record().RecordedTimeSeconds(), 95);
    driver.Resume();
    // 95 seconds before the pause plus 40 during it. Starting from the resume keeps the paused 40
    // out of the count.
    EXPECT_EQ(Record().TrackingStartTimestamp(), kStart + 135);
    EXPECT_TRUE(tracker->IsAutoSaving());
    // The new cycle counts from the resume: 20 s on nothing is committed yet, 30 s on it is.
    Pass(20.0f);
    EXPECT_EQ(Record().RecordedTimeSeconds(), 95);
    Pass(10.0f);
    // The 30 seconds since the resume are added to the 95 committed earlier.
    EXPECT_EQ(Record().RecordedTimeSeconds(), 125);
}

TEST_F(EngagementTimeTrackerTest, EveryThirtySecondsOfRealTimeTheRunningSecondsAreCommitted) {
    StartTracker();
    Pass(30.0f);
    EXPECT_EQ(Record().RecordedTimeSeconds(), 30);
    // A commit moves the start to the moment it ran; otherwise the same 30 seconds would be added
    // again next time.
    EXPECT_EQ(Record().TrackingStartTimestamp(), kStart + 30);
    Pass(30.0f);
    EXPECT_EQ(Record().RecordedTimeSeconds(), 60);
    clock->Advance(TimeSpan::FromSeconds(10));
    // 60 committed and 10 still running.
    EXPECT_EQ(tracker->TotalUserEngagement(), std::optional<std::int64_t>(70));
}

TEST_F(EngagementTimeTrackerTest, AClockThatWentBackAddsNothingAndMovesTheStart) {
    StartTracker();
    clock->Advance(TimeSpan::FromSeconds(-60));
    tracker->Commit(true);
    EXPECT_EQ(Record().RecordedTimeSeconds(), 0);
    // The difference is -60, which is not subtracted from the record. The start follows the clock
    // back, so counting goes on from the new time instead of waiting for the old start to be
    // reached again.
    EXPECT_EQ(Record().TrackingStartTimestamp(), kStart - 60);
}

TEST_F(EngagementTimeTrackerTest, TheRecordIsMarkedForSavingOnlyFromTheEndOfLevelQueueAndOnce) {
    StartTracker();
    driver.Step();
    // Clears whatever mark loading left, so that a mark seen later can only come from the commits
    // below.
    SaveData::TimeTracker()->SetDirtyFlag(DirtyFlag::NoChange);
    clock->Advance(TimeSpan::FromSeconds(5));
    tracker->Commit(true);
    // The second commit finds the first one's request still waiting and queues no other.
    tracker->Commit(true);
    EXPECT_EQ(SaveData::TimeTracker()->GetDirtyFlag(), DirtyFlag::NoChange);
    ASSERT_EQ(queue.queued.size(), 1u);
    queue.RunAll();
    EXPECT_EQ(SaveData::TimeTracker()->GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    // Without the run service nothing is marked.
    UnregisterService<IEndOfLevelQueue>(&queue);
    SaveData::TimeTracker()->SetDirtyFlag(DirtyFlag::NoChange);
    tracker->Commit(true);
    EXPECT_EQ(SaveData::TimeTracker()->GetDirtyFlag(), DirtyFlag::NoChange);
    EXPECT_TRUE(queue.queued.empty());
    // Registered again because the fixture's destructor unregisters it.
    RegisterService<IEndOfLevelQueue>(&queue);
}

TEST_F(EngagementTimeTrackerTest, EngagementTimeReadsTheTrackerRegisteredNowNotOneARebootDestroyed) {
    EXPECT_EQ(Engagement::Time(), std::nullopt) << "before any tracker";
    StartTracker();
    clock->Advance(TimeSpan::FromSeconds(12));
    EXPECT_EQ(Engagement::Time(), std::optional<std::int64_t>(12));
    // The reboot destroys the tracker: there is no time until the next one loads, and then it is that one's.
    engine::Object::Destroy(tracker->GetSceneObject());
    // Destroy takes effect with the frame, unlike DestroyImmediate, so the lookup is checked only
    // after it.
    driver.Step();
    EXPECT_EQ(Engagement::Time(), std::nullopt);
    // The record lives in the save data and outlasts the tracker. The next one builds on it: 100
    // committed plus 3 running gives 103.
    Record().SetRecordedTimeSeconds(100);
    StartTracker();
    clock->Advance(TimeSpan::FromSeconds(3));
    EXPECT_EQ(Engagement::Time(), std::optional<std::int64_t>(103));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
