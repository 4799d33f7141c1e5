/*
 * Drives the daily task service through local days with a manual clock and checks which task is
 * current, what its timer has left and which starts are kept. Loading picks a task from the local
 * date and sets a timer to the next midnight; once that timer is gone, the service picks again,
 * clears the picked task's starts and reports it. The tests read the outcome from the tasks, the
 * fixture's list of reported changes and the timer service. Tests that need a picked task call
 * Load() themselves, as the fixture leaves the service unloaded.
 */
#include "meta/dailytasks/DailyTasksManager.h"
#include "meta/events/EventDefinition.h"
#include "meta/events/EventsDataSO.h"

#include "tests/meta/dailytasks/DailyTasksFixture.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class DailyTasksManagerTest : public DailyTasksFixture {
protected:
    // States in the order A, B, C, so the expected lists line up with the tasks.
    std::vector<DailyTaskState> States() const {
        std::vector<DailyTaskState> states;
        for (const auto& task : tasks) states.push_back(task->CurrentState());
        return states;
    }
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& task : tasks) counts.push_back(task->CurrentStartCount());
        return counts;
    }
};

// The tests meet three cases: Locked while another task is current, Ready while the current one
// has prices left, Completed once its starts have used them up.
constexpr DailyTaskState Locked = DailyTaskState::Locked;
constexpr DailyTaskState Ready = DailyTaskState::Ready;
constexpr DailyTaskState Completed = DailyTaskState::Completed;

TEST_F(DailyTasksManagerTest, TheTaskAdvancesAtEachLocalMidnightAndWrapsAfterTheThird) {
    Load();
    // 2026-03-02 is day 739,676 since 0001-01-01, and 739,676 mod 3 = 2.
    EXPECT_EQ(Current(), "C");
    // The clock stands at 10:00 local, so the first period is shorter than the one-day duration.
    EXPECT_NEAR(TimerLeft(), TimeSpan::FromHours(14).TotalSeconds(), 1) << "to the next local midnight";
    EXPECT_EQ(changes, (std::vector<std::string>{"C"}));
    EXPECT_EQ(States(), (std::vector<DailyTaskState>{Locked, Locked, Ready}));

    // Stops at 23:59 local, one minute before the change. Each 24-hour pass below crosses exactly
    // one midnight and ends at 23:59 again, which leaves one minute on the timer.
    Pass(TimeSpan::FromHours(13) + TimeSpan::FromMinutes(59));
    EXPECT_EQ(Current(), "C") << "the same local date keeps its task";
    std::vector<std::string> days;
    for (int day = 0; day < 4; ++day) {
        Pass(TimeSpan::FromHours(24));
        days.push_back(Current());
        EXPECT_NEAR(TimerLeft(), TimeSpan::FromMinutes(1).TotalSeconds(), 1) << "a period timer made anew";
    }
    EXPECT_EQ(days, (std::vector<std::string>{"A", "B", "C", "A"}));
    // The leading "C" is the report from Load().
    EXPECT_EQ(changes, (std::vector<std::string>{"C", "A", "B", "C", "A"}));
    EXPECT_EQ(States(), (std::vector<DailyTaskState>{Ready, Locked, Locked}));
}

TEST_F(DailyTasksManagerTest, TheTaskFollowsTheLocalDateWhateverTheOffset) {
    // 23:30 on 2026-03-02 five hours behind UTC is already the 3rd in UTC.
    clock->SetLocalOffset(TimeSpan::FromHours(-5));
    // In UTC this is 04:30 on the 3rd, day 739,677, which mod 3 is 0 and would give "A"; the local
    // date still gives "C".
    clock->SetLocalNow(DateTime(2026, 3, 2, 23, 30, 0));
    Load();
    EXPECT_EQ(Current(), "C");
    EXPECT_NEAR(TimerLeft(), TimeSpan::FromMinutes(30).TotalSeconds(), 1);
}

TEST_F(DailyTasksManagerTest, ANewPeriodClearsTheNewTasksStartsOnlyAndReportsIt) {
    Load();
    // Set by hand on a task that is not current, as a count left from an earlier period that the
    // change must clear.
    tasks[0]->SetCurrentStartCount(1);
    tasks[2]->OnRunStarted();
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 1}));
    DailyTasksManager::TaskPtr reported;
    // The fixture's own listener keeps only IDs; this one keeps the pointer, so the check is for
    // the very same object.
    service->CurrentTaskChanged.AddListener(
        base::signals::Signal<const DailyTasksManager::TaskPtr&>::Callback::FromLambda(
            [&reported](const DailyTasksManager::TaskPtr& task) { reported = task; }));
    Pass(TimeSpan::FromHours(14));
    EXPECT_EQ(reported, tasks[0]);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1}));
}

TEST_F(DailyTasksManagerTest, ARestartWithinThePeriodKeepsTheTaskAndItsStartsAndOneAfterItRotates) {
    Load();
    tasks[2]->OnRunStarted();
    // Replaces the service as a restart would. The start counts are not lost with it.
    CreateService();
    // Drops the "C" that the first load reported; the second load, at 12:00 on the same day, must
    // add nothing.
    changes.clear();
    Pass(TimeSpan::FromHours(2));
    Load();
    EXPECT_EQ(Current(), "C");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(changes.empty()) << "only the states were updated";
    EXPECT_EQ(States(), (std::vector<DailyTaskState>{Locked, Locked, Ready}));

    engine::Object::DestroyImmediate(service->GetSceneObject());
    // CreateService() destroys any non-null service, so the pointer to the one just destroyed has
    // to be cleared first.
    service = nullptr;
    tasks[0]->SetCurrentStartCount(2);
    // The period ends with no service alive: 12:00 plus 13 hours is 01:00 on the 3rd. Advance()
    // moves just the clock, without the timer refresh that Pass() adds.
    clock->Advance(TimeSpan::FromHours(13));
    CreateService();
    Load();
    EXPECT_EQ(Current(), "A") << "the first launch after the period rotates";
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(changes, (std::vector<std::string>{"A"}));
}

TEST_F(DailyTasksManagerTest, APausedOrLostPeriodTimerRotatesAtOnce) {
    Load();
    // Lambdas without captures convert to plain function pointers; they can still name kTimerID
    // because it is a static constant.
    const struct {
        const char* name;
        void (*act)(ITimerManager&);
    } cases[] = {
        {"paused", [](ITimerManager& timers) { timers.PauseRunningTimer(kTimerID); }},
        {"removed", [](ITimerManager& timers) { timers.RemoveTimer(kTimerID); }},
        {"expired", [](ITimerManager& timers) { timers.ExpireRunningTimer(kTimerID, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        // The clock stays at 10:00, so picking again gives "C" and a timer of 14 hours. Each later
        // case acts on the timer made in the case before it.
        c.act(*Service<ITimerManager>());
        driver.Step();
        EXPECT_EQ(changes, (std::vector<std::string>{"C"})) << "the same period's task, its count cleared";
        EXPECT_NEAR(TimerLeft(), TimeSpan::FromHours(14).TotalSeconds(), 1);
    }
}

TEST_F(DailyTasksManagerTest, EachStartTakesTheNextPriceUntilThePricesAreUsedUp) {
    Load();
    const std::shared_ptr<DailyTaskDefinition>& task = tasks[2];
    const auto first = task->startPricing[0];
    const auto second = task->startPricing[1];
    EXPECT_EQ(task->CurrentStartPrice(), first);
    task->OnRunStarted();
    EXPECT_EQ(task->CurrentState(), Ready);
    EXPECT_EQ(task->CurrentStartPrice(), second);
    task->OnRunStarted();
    EXPECT_EQ(task->CurrentState(), Completed);
    EXPECT_EQ(task->CurrentStartPrice(), second) << "the last price stays shown";
}

TEST_F(DailyTasksManagerTest, ATaskWithoutPricesIsCompletedAsSoonAsItIsCurrent) {
    // With no prices, zero starts already use them all up, so the task skips Ready.
    tasks[2]->startPricing.clear();
    Load();
    EXPECT_EQ(tasks[2]->CurrentState(), Completed);
    EXPECT_EQ(tasks[2]->CurrentStartPrice(), nullptr);
}

TEST_F(DailyTasksManagerTest, ADurationOfZeroOrBelowRotatesNothing) {
    for (const TimeSpan duration : {TimeSpan::Zero, TimeSpan::FromHours(-24)}) {
        SCOPED_TRACE(duration.TotalHours());
        // Each duration goes to a new service before it loads, since loading is what picks the
        // first task and starts the timer.
        CreateService();
        service->taskDuration = duration;
        changes.clear();
        Load();
        EXPECT_EQ(Current(), "-");
        EXPECT_TRUE(changes.empty());
        EXPECT_FALSE(Service<ITimerManager>()->IsTimerActive(kTimerID));
    }
}

TEST_F(DailyTasksManagerTest, ASavedIdOfAnUnknownTaskOrAnotherKindOfEventGivesNoCurrentTask) {
    // Listed among the event definitions but of the base type, so its ID exists without naming a
    // daily task.
    auto plain = engine::Asset::CreateInstance<EventDefinition>();
    plain->SetUniqueID("Plain");
    translator->Definitions().push_back(plain);
    for (const char* id : {"Plain", "Gone", ""}) {
        SCOPED_TRACE(id);
        // No Load() is needed: CurrentTask() follows the saved ID, so changing the save is enough.
        SaveData::EventsData()->SetCurrentDailyTaskID(id);
        EXPECT_EQ(service->CurrentTask(), nullptr);
    }
    SaveData::EventsData()->SetCurrentDailyTaskID("B");
    EXPECT_EQ(service->CurrentTask(), tasks[1]);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
