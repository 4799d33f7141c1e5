/*
 * Drives a LocalTimerManager with a hand-moved clock and hand-stepped frames, and checks which
 * events it raises, in what order, and when it writes its store. A test starts a service with a
 * check interval, changes timers through it, advances the clock and steps the driver. Moving the
 * clock expires nothing by itself: a check or a query has to notice the overdue timer. Entries in
 * the shared event log, such as "Expired:t@2", end in the number of store writes at that moment,
 * so one string shows both the event and whether its save came first. Loops that reuse the store
 * file delete it between rounds, or old timers would load into the next service.
 */
#include "economy/timers/LocalTimerManager.h"
#include "economy/timers/TimeManagerSO.h"
#include "economy/timers/TimerInfoSO.h"

#include "persistence/storage/JsonFileStorage.h"

#include "tests/economy/timers/TimerTest.h"

#include "core/services/AGame.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Action = ExpiredCallback::Action;
// A tick lookup that fails leaves this value in its out parameter, so a missing timer reads as one
// with endless time left.
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();

class LocalTimerManagerTest : public TimerTest {
protected:
    // Frames until the first Expired is logged, up to a limit (0 when none came).
    int FramesUntilExpired(int limit) {
        // Frames count from 1, so a timer that is already due gives the check interval itself:
        // interval 3 returns 3. The whole log is searched after each step, so an Expired entry
        // left from earlier would return 1 at once; the log must be cleared first.
        for (int frame = 1; frame <= limit; ++frame) {
            driver.Step();
            for (const std::string& e : events) {
                // With start position 0, rfind can match only at the beginning of the entry, which
                // makes this a prefix test.
                if (e.rfind("Expired:", 0) == 0) return frame;
            }
        }
        return 0;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // members.
    std::vector<std::string> Ids(const ITimerManager::TimerInfoList& list) const {
        std::vector<std::string> ids;
        for (const auto& timer : list) ids.push_back(timer->ID());
        return ids;
    }
    // An action that logs "name:id" into the event log.
    Action LogAction(const std::string& name) {
        // The name is copied into the lambda, but the fixture is captured by pointer, so the
        // action must not run after the test has ended. These entries carry no write count, unlike
        // those of the service's own events.
        return Action::FromLambda([this, name](const TimerPtr& timer) { events.push_back(name + ":" + timer->ID()); });
    }
    // The store as written, decrypted.
    nlohmann::ordered_json StoreJson() {
        // A second storage object reads the file itself, so the result shows what was written and
        // not what the running service holds in memory.
        JsonFileStorage<TimeManagerSO> reader("euza", LocalTimerManager::StoreKeyWord, false);
        std::string text;
        // A failed load is recorded but does not stop the helper; text that is not JSON then makes
        // parse throw, which ends the test.
        EXPECT_TRUE(reader.DirectLoad(text));
        // The ordered variant keeps members as they stand in the file. The default json type sorts
        // its keys, which would hide the order that the store test compares.
        return nlohmann::ordered_json::parse(text);
    }
};

TEST_F(LocalTimerManagerTest, TheCheckRunsEveryUpdateIntervalFrames) {
    struct Case {
        int interval;
        int expiryFrame;
    };
    // Interval 0 behaves like 1 and checks on every frame, while -1 switches the periodic check
    // off, so 25 frames pass without an expiry and the helper returns 0.
    for (Case c : {Case{10, 10}, Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.interval);
        NewService(c.interval);
        // A duration of zero makes the timer due at once, so the frame count depends on the
        // interval alone.
        service->CreateTimer("t", 0.0f);
        events.clear();
        EXPECT_EQ(FramesUntilExpired(25), c.expiryFrame);
        // The service goes before its file, so that the next round starts with neither a running
        // service nor a stored "t".
        engine::Object::DestroyImmediate(service->GetSceneObject());
        std::filesystem::remove(folder / kStoreFile);
        events.clear();
    }
}

TEST_F(LocalTimerManagerTest, WithoutPeriodicCheckATimerExpiresOnlyWhenAsked) {
    // Each of these calls first moves an overdue timer to the expired ones and then answers, which
    // is why the three state queries return false here and IsTimerExpired returns true.
    const std::vector<std::pair<std::string, std::function<void(LocalTimerManager&)>>> asks = {
        {"IsTimerActive", [](LocalTimerManager& s) { EXPECT_FALSE(s.IsTimerActive("t")); }},
        {"IsTimerRunning", [](LocalTimerManager& s) { EXPECT_FALSE(s.IsTimerRunning("t")); }},
        {"IsTimerPaused", [](LocalTimerManager& s) { EXPECT_FALSE(s.IsTimerPaused("t")); }},
        {"IsTimerExpired", [](LocalTimerManager& s) { EXPECT_TRUE(s.IsTimerExpired("t")); }},
        {"RefreshAll", [](LocalTimerManager& s) { s.RefreshAll(); }},
        {"GetTimerInfo", [](LocalTimerManager& s) { EXPECT_TRUE(s.GetTimerInfo("t")->IsExpired()); }},
    };
    for (const auto& [name, ask] : asks) {
        SCOPED_TRACE(name);
        NewService(-1);
        service->CreateTimer("t", 5.0f);
        clock->Advance(TimeSpan::FromSeconds(6));
        // The clock is 1 s past the 5 s expiry, yet 20 frames change nothing at interval -1. The
        // two calls that follow are plain lookups: they do not refresh the timer, so they can be
        // used to observe it before the call under test.
        driver.Run(20);
        EXPECT_TRUE(service->IsTimerDefined("t"));
        EXPECT_EQ(service->GetExpiredTimerInfo("t"), nullptr);
        ask(*service);
        EXPECT_NE(service->GetExpiredTimerInfo("t"), nullptr);
        engine::Object::DestroyImmediate(service->GetSceneObject());
        std::filesystem::remove(folder / kStoreFile);
        events.clear();
    }
}

// Creation does not expire a timer even when it is due immediately. The caller gets a running
// timer and its Added event first, and the expiry follows from the check.
TEST_F(LocalTimerManagerTest, ATimerOfNoDurationComesBackRunningAndExpiresAtTheNextCheck) {
    NewService(1);
    TimerPtr timer = service->CreateTimer("t", 0.0f, "p");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->IsExpired());
    EXPECT_TRUE(service->IsTimerDefined("t"));
    EXPECT_EQ(*timer->Param(), "p");
    EXPECT_EQ(events, (std::vector<std::string>{"Added:t@1"}));
    driver.Step();
    EXPECT_TRUE(timer->IsExpired());
    // Both events still carry write count 1 because a periodic check tells its listeners first and
    // saves afterwards, which brings the count to 2.
    EXPECT_EQ(events, (std::vector<std::string>{"Added:t@1", "Expired:t@1", "GlobalRefresh:-@1"}));
    EXPECT_EQ(Writes(kStoreFile), 2);
}

// Running timers are kept sorted by expiry, and equal expiries keep their insertion order: "late"
// was created first but comes last.
TEST_F(LocalTimerManagerTest, TimersOfOneExpiryExpireInInsertOrderThenOneGlobalRefreshAndOneSave) {
    NewService(1);
    service->CreateTimer("late", 60.0f);
    service->CreateTimer("a", 10.0f);
    service->CreateTimer("b", 10.0f);
    EXPECT_EQ(Ids(service->GetRunningTimersWithPrefix("")), (std::vector<std::string>{"a", "b", "late"}));
    events.clear();
    clock->Advance(TimeSpan::FromSeconds(10));
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:a@3", "Expired:b@3", "GlobalRefresh:-@3"}));
    // Three creations made three writes; the check adds one for both expiries together, not one
    // per timer.
    EXPECT_EQ(Writes(kStoreFile), 4);
    EXPECT_EQ(Ids(service->GetExpiredTimersWithPrefix("")), (std::vector<std::string>{"a", "b"}));

    events.clear();
    // 10 s plus 50 s reaches the 60 s of "late" exactly, and a timer is due at its moment, not
    // just after it.
    clock->Advance(TimeSpan::FromSeconds(50));
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:late@4", "GlobalRefresh:-@4"}));
    EXPECT_EQ(Writes(kStoreFile), 5);
    // A check that finds nothing due writes nothing, so idle frames cost no file access.
    driver.Run(3);
    EXPECT_EQ(Writes(kStoreFile), 5);
}

TEST_F(LocalTimerManagerTest, RestartingAnExpiredTimerReusesItsEntryAndClearsItsMarks) {
    // The entry is written by hand because it needs a consumed mark and an old parameter before
    // the service loads it.
    WriteStore(R"({"ExpiredTimers":[{"ID":"t","Param":"old","Duration":5,"ExpireTicks":1000,"PauseTicks":0,)"
               R"("IsExpired":true,"IsConsumed":true}],"RunningTimers":[],"PausedTimers":[]})");
    NewService();
    TimerPtr expired = service->GetExpiredTimerInfo("t");
    ASSERT_NE(expired, nullptr);
    ASSERT_TRUE(expired->IsConsumed());
    TimerPtr restarted = service->CreateTimer("t", 30.0f);
    // Pointer equality: the same object is revived, so whoever still holds the expired timer sees
    // it running again. Omitting the parameter clears the old one instead of keeping it.
    EXPECT_EQ(restarted, expired);
    EXPECT_FALSE(restarted->IsExpired());
    EXPECT_FALSE(restarted->IsConsumed());
    EXPECT_FALSE(restarted->Param().has_value());
    EXPECT_EQ(service->GetExpiredTimerInfo("t"), nullptr);
    EXPECT_TRUE(service->GetExpiredTimersWithPrefix("").empty());
    EXPECT_EQ(service->GetActiveTimerInfo("t"), restarted);
    EXPECT_EQ(Remaining("t"), Ticks(TimeSpan::FromSeconds(30)));
}

// While paused, the remaining time is measured from the moment of the pause, and resuming shifts
// the expiry by the length of the pause. Of 60 minutes 10 are used, so 50 stay throughout.
TEST_F(LocalTimerManagerTest, APausedTimerKeepsItsTimeAndExpiresAsLateAsItWasPaused) {
    NewService(1);
    TimerPtr timer = service->CreateTimer("t", 3600.0f);
    clock->Advance(TimeSpan::FromMinutes(10));
    ASSERT_EQ(service->PauseRunningTimer("t"), timer);
    EXPECT_TRUE(timer->IsPaused());
    clock->Advance(TimeSpan::FromMinutes(60)); // past the first planned moment
    driver.Run(3);
    EXPECT_EQ(Remaining("t"), Ticks(TimeSpan::FromMinutes(50)));
    EXPECT_FALSE(service->GetTimerInfo("t")->IsExpired());
    EXPECT_FALSE(service->IsTimerExpired("t"));
    EXPECT_TRUE(service->IsTimerPaused("t"));
    // Prefix lists leave paused timers out, so an empty list does not mean that no timer exists.
    EXPECT_EQ(Ids(service->GetTimersWithPrefix("")), std::vector<std::string>{});

    const std::int64_t planned = timer->ExpireTicks();
    // One hour forward and 30 minutes back leave the clock 30 minutes after the pause. The expiry
    // therefore moves by 30 minutes, not by the 60 that had passed at the earlier check.
    clock->Advance(TimeSpan::FromMinutes(-30)); // paused for 30 minutes in all
    ASSERT_EQ(service->UnpauseTimer("t"), timer);
    EXPECT_EQ(timer->ExpireTicks() - planned, Ticks(TimeSpan::FromMinutes(30)));
    EXPECT_EQ(Remaining("t"), Ticks(TimeSpan::FromMinutes(50)));
    EXPECT_EQ(events, (std::vector<std::string>{"Added:t@1", "Updated:t@2", "Updated:t@3"}));
}

// With the first flag false the timer stays paused, and the request for immediate expiry does not
// override that. The time left drops to zero, but checks skip paused timers, so it can expire only
// after it has been resumed.
TEST_F(LocalTimerManagerTest, APausedTimerExpiredWithoutUnpausingWaitsForItsResume) {
    NewService(1);
    TimerPtr timer = service->CreateTimer("t", 600.0f);
    service->PauseRunningTimer("t");
    events.clear();
    EXPECT_TRUE(service->ExpirePausedTimer("t", false, true));
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_EQ(Remaining("t"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"Updated:t@3"}));
    clock->Advance(TimeSpan::FromMinutes(5));
    driver.Run(3);
    EXPECT_FALSE(timer->IsExpired());
    service->UnpauseTimer("t");
    // Resuming sets the timer running with nothing left; it is the following check that expires
    // it.
    EXPECT_FALSE(timer->IsExpired());
    driver.Step();
    EXPECT_TRUE(timer->IsExpired());
}

// The new expiry is counted from now, while the time left of a paused timer is counted from its
// pause. Two minutes from now, seen from a pause 7 minutes ago, gives 9 minutes.
TEST_F(LocalTimerManagerTest, ChangingThePausedTimersDurationLeavesTheDurationPlusTheTimePaused) {
    NewService();
    service->CreateTimer("t", 600.0f);
    service->PauseRunningTimer("t");
    clock->Advance(TimeSpan::FromMinutes(7));
    ASSERT_TRUE(service->ChangeActiveTimerDuration("t", 120.0f));
    EXPECT_TRUE(service->IsTimerPaused("t"));
    EXPECT_EQ(Remaining("t"), Ticks(TimeSpan::FromMinutes(9)));
    EXPECT_FLOAT_EQ(service->GetTimerInfo("t")->Duration(), 120.0f);
}

// The second argument chooses between leaving the expiry to the next frame's check and doing it
// within the call.
TEST_F(LocalTimerManagerTest, ExpiringARunningTimerSendsNoUpdateAndExpiresAtTheNextFrameOrAtOnce) {
    NewService(10);
    TimerPtr later = service->CreateTimer("later", 600.0f);
    TimerPtr now = service->CreateTimer("now", 600.0f);
    driver.Run(3);
    events.clear();
    EXPECT_TRUE(service->ExpireRunningTimer("later", false));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(later->IsExpired());
    // This is the fourth frame, although the interval is 10: the request brings the check forward
    // instead of waiting for the tenth.
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:later@3", "GlobalRefresh:-@3"}));

    events.clear();
    EXPECT_TRUE(service->ExpireRunningTimer("now", true));
    EXPECT_TRUE(now->IsExpired());
    // Count 5 is two creations, the first request, the check's save, and the save of this call. An
    // immediate expiry is saved before it is announced and sends no GlobalRefresh, in contrast to
    // a check.
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:now@5"}));
    EXPECT_FALSE(service->ExpireRunningTimer("now", true));
}

TEST_F(LocalTimerManagerTest, SetAllExpiredEndsEveryRunningTimerAndAPausedOneCanBeUnpausedIntoItsExpiry) {
    NewService(-1);
    service->CreateTimer("b", 90.0f);
    service->CreateTimer("a", 30.0f);
    service->CreateTimer("p", 30.0f);
    service->PauseRunningTimer("p");
    events.clear();
    service->SetAllExpired();
    // Expiry order decides, not creation order: "a" has 30 s and "b" 90 s. Count 4 covers three
    // creations and the pause, as the save comes after the events.
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:a@4", "Expired:b@4", "GlobalRefresh:-@4"}));
    EXPECT_TRUE(service->IsTimerPaused("p"));
    events.clear();
    // With both flags true the timer is first resumed, which saves and sends Updated, and then
    // expired, which saves again and sends Expired; hence the counts 6 and 7.
    EXPECT_TRUE(service->ExpireActiveTimer("p", true, true));
    EXPECT_EQ(events, (std::vector<std::string>{"Updated:p@6", "Expired:p@7"}));
    EXPECT_EQ(Ids(service->GetExpiredTimersWithPrefix("")), (std::vector<std::string>{"a", "b", "p"}));
}

// Subtracting does not stop at zero: 60 s less 90 s leaves -30 s in both the remaining time and
// the duration. The call itself does not expire the timer.
TEST_F(LocalTimerManagerTest, DecreasingByMoreThanTheRemainingTimeExpiresAtTheNextCheck) {
    NewService(1);
    TimerPtr timer = service->CreateTimer("t", 60.0f);
    ASSERT_TRUE(service->DecreaseActiveTimer("t", 90.0f));
    EXPECT_EQ(Remaining("t"), Ticks(TimeSpan::FromSeconds(-30)));
    EXPECT_FLOAT_EQ(timer->Duration(), -30.0f);
    EXPECT_FALSE(timer->IsExpired());
    driver.Step();
    EXPECT_TRUE(timer->IsExpired());
}

TEST_F(LocalTimerManagerTest, RemovalKeepsTheIdsCallbacksAndAnActionAddedTwiceRunsOnce) {
    NewService(1);
    // Kept in a variable because adding it twice and removing it later both need the same action
    // to be recognised; the unnamed second one can no longer be removed by this test.
    Action first = LogAction("first");
    service->AddExpiredTimerListener("t", first);
    service->AddExpiredTimerListener("t", LogAction("second"));
    // The repeated add neither runs the action twice nor moves it behind "second".
    service->AddExpiredTimerListener("t", first);
    service->CreateTimer("t", 10.0f);
    ASSERT_TRUE(service->RemoveTimer("t"));
    EXPECT_FALSE(service->IsTimerDefined("t"));
    EXPECT_FALSE(service->RemoveTimer("t"));
    service->CreateTimer("t", 0.0f);
    driver.Step();
    // Callbacks belong to the id and not to the timer, so those added before the first creation
    // still run for the third one. They run after the Expired event and before GlobalRefresh.
    EXPECT_EQ(events, (std::vector<std::string>{"Added:t@1", "Disposed:t@2", "Added:t@3", "Expired:t@3", "first:t",
                                                "second:t", "GlobalRefresh:-@3"}));
    service->RemoveExpiredTimerListener("t", first);
    events.clear();
    service->CreateTimer("t", 0.0f);
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Added:t@5", "Expired:t@5", "second:t", "GlobalRefresh:-@5"}));
}

// The handler changes the running timers while a check is working through them. A timer that is
// due again immediately must not be picked up by the same check, or this handler would keep it
// looping without end.
TEST_F(LocalTimerManagerTest, AHandlerMayRestartTheTimerThatJustExpiredAndItWaitsForTheNextCheck) {
    NewService(1);
    service->AddExpiredTimerListener(
        "t", Action::FromLambda([this](const TimerPtr& timer) { service->CreateTimer(timer->ID(), 0.0f); }));
    TimerPtr timer = service->CreateTimer("t", 0.0f);
    events.clear();
    driver.Step();
    // The handler's CreateTimer saves on its own, so Added and GlobalRefresh carry 2 although
    // Expired carried 1. The check then saves once more, which is why the next round starts at 3.
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:t@1", "Added:t@2", "GlobalRefresh:-@2"}));
    EXPECT_FALSE(timer->IsExpired());
    events.clear();
    driver.Step(); // once per check, never again within it
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:t@3", "Added:t@4", "GlobalRefresh:-@4"}));
    EXPECT_EQ(service->GetActiveTimerInfo("t"), timer);
}

TEST_F(LocalTimerManagerTest, ClearingActiveTimersSendsNothingAndSurvivesARestart) {
    NewService();
    service->CreateTimer("run", 60.0f);
    service->CreateTimer("pause", 60.0f);
    service->PauseRunningTimer("pause");
    service->CreateTimer("done", 0.0f);
    // Expires "done" without a frame, so that one timer of each kind exists before the clearing.
    service->RefreshAll();
    events.clear();
    service->ClearAllActiveTimers();
    EXPECT_TRUE(events.empty());
    // The restart reads the store again, which proves that the silent clearing was also written.
    // Expired timers are not active ones, so "done" stays until Clear removes it too.
    Restart();
    EXPECT_FALSE(service->IsTimerActive("run"));
    EXPECT_FALSE(service->IsTimerDefined("pause"));
    EXPECT_TRUE(service->IsTimerExpired("done"));
    service->Clear();
    Restart();
    EXPECT_FALSE(service->IsTimerDefined("done"));
}

TEST_F(LocalTimerManagerTest, PrefixListsGiveRunningThenExpiredTimersAndLeavePausedOnesOut) {
    NewService();
    service->CreateTimer("chest_2", 20.0f);
    service->CreateTimer("chest_1", 10.0f);
    service->CreateTimer("chest_p", 10.0f);
    service->CreateTimer("offer", 10.0f);
    service->CreateTimer("chest_x", 0.0f);
    service->RefreshAll();
    service->PauseRunningTimer("chest_p");
    // Running timers come first, sorted by expiry, so "chest_1" with 10 s precedes "chest_2" with
    // 20 s; the expired "chest_x" follows.
    EXPECT_EQ(Ids(service->GetTimersWithPrefix("chest_")), (std::vector<std::string>{"chest_1", "chest_2", "chest_x"}));
    // The overload with a list parameter appends and does not clear, so the entry already in the
    // list stays in front.
    ITimerManager::TimerInfoList list{service->GetTimerInfo("offer")};
    service->GetExpiredTimersWithPrefix("chest", list);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"offer", "chest_x"}));
}

TEST_F(LocalTimerManagerTest, UnknownIdsAndAnEmptyIdChangeNothing) {
    NewService();
    service->CreateTimer("known", 60.0f);
    events.clear();
    // Taken after the setup, so the comparison at the end covers just the rejected calls.
    const int writes = Writes(kStoreFile);
    EXPECT_EQ(service->CreateTimer("", 10.0f), nullptr);
    EXPECT_EQ(service->PauseRunningTimer("x"), nullptr);
    // A known id is refused as well when the timer is in the wrong state: this one is running, so
    // it can be neither resumed nor found among the expired.
    EXPECT_EQ(service->UnpauseTimer("known"), nullptr);
    EXPECT_EQ(service->GetTimerInfo("x"), nullptr);
    EXPECT_EQ(service->GetActiveTimerInfo("x"), nullptr);
    EXPECT_EQ(service->GetExpiredTimerInfo("known"), nullptr);
    EXPECT_FALSE(service->RemoveTimer("x"));
    EXPECT_FALSE(service->RemoveExpiredTimer("known"));
    EXPECT_FALSE(service->IncreaseActiveTimer("x", 1.0f));
    EXPECT_FALSE(service->DecreaseActiveTimer("x", 1.0f));
    EXPECT_FALSE(service->ChangeActiveTimerDuration("x", 1.0f));
    EXPECT_FALSE(service->ChangeActiveTimerParam("x", "p"));
    EXPECT_FALSE(service->ExpireRunningTimer("x", true));
    EXPECT_FALSE(service->ExpirePausedTimer("known", true, true));
    EXPECT_FALSE(service->ExpireActiveTimer("x", true, true));
    EXPECT_FALSE(service->RefreshTimerInfo(nullptr));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Writes(kStoreFile), writes);
    EXPECT_EQ(Remaining("known"), Ticks(TimeSpan::FromSeconds(60)));
}

TEST_F(LocalTimerManagerTest, AStoreIdNamingNoFileInTheSaveFolderIsOneErrorAndTheTimersRunUnsaved) {
    for (const std::string id : {"", ".", "..", "../outside", "sub/euza", "sub\\euza"}) {
        SCOPED_TRACE(id);
        std::vector<std::string> errors;
        // The sink collects errors into a local vector, so the previous sink has to be restored
        // before that vector goes out of scope.
        const auto previous = engine::Log::SetSink([&errors](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
        });
        engine::SceneObject* object = engine::SceneObject::Create("Daily timers");
        // Components wake when their object becomes active. Keeping it inactive lets the id and
        // the interval be set before the service reads them.
        object->SetActive(false);
        auto* timers = object->AddComponent<LocalTimerManager>();
        timers->UniqueSaveID = id;
        timers->UpdateInterval = 1;
        object->SetActive(true);
        engine::Log::SetSink(previous);

        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'Daily timers'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("'" + id + "'"), std::string::npos) << errors[0];
        // A refused id costs the saving but not the service: it is registered and its timers
        // expire as usual.
        EXPECT_EQ(AGame::Service<ITimerManager>(), timers);
        ASSERT_NE(timers->CreateTimer("chest", 1.0f), nullptr);
        clock->Advance(TimeSpan::FromSeconds(2));
        driver.Step();
        EXPECT_TRUE(timers->IsTimerExpired("chest"));
        EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside.dat"));
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(LocalTimerManagerTest, RemainingTimeOfExpiredPausedAndOverdueTimers) {
    NewService(10);
    TimerPtr expired = service->CreateTimer("expired", 5.0f);
    service->CreateTimer("late", 20.0f);
    clock->Advance(TimeSpan::FromSeconds(10));
    service->RefreshAll();
    ASSERT_TRUE(expired->IsExpired());

    std::int64_t ticks = 0;
    // Looking up by id covers active timers, so an expired one fails and yields the largest value.
    // Passing the timer itself answers for expired ones too: 5 s of duration, 10 s elapsed, -5 s
    // left.
    EXPECT_FALSE(service->GetRemainingTicks("expired", ticks));
    EXPECT_EQ(ticks, kMaxTicks);
    EXPECT_TRUE(service->GetRemainingTicks(expired, ticks));
    EXPECT_EQ(ticks, Ticks(TimeSpan::FromSeconds(-5)));
    // Set to a day beforehand to show that a failed call overwrites it. The time span version
    // reports zero on failure, unlike the tick version, so callers must look at the returned bool.
    TimeSpan span = TimeSpan::FromDays(1);
    EXPECT_FALSE(service->GetRemainingTimeSpan("expired", span));
    EXPECT_EQ(span, TimeSpan::Zero);
    span = TimeSpan::FromDays(1);
    EXPECT_FALSE(service->GetRemainingTimeSpan(TimerPtr{}, span));
    EXPECT_EQ(span, TimeSpan::Zero);
    EXPECT_FALSE(service->GetRemainingTicks(TimerPtr{}, ticks));
    EXPECT_EQ(ticks, kMaxTicks);

    clock->Advance(TimeSpan::FromSeconds(15)); // "late" is 5 s overdue until the next check
    // Reading the remaining time does not expire an overdue timer: 20 s of duration less 25 s
    // elapsed gives -5 s, and the lookup still succeeds.
    EXPECT_TRUE(service->GetRemainingTimeSpan("late", span));
    EXPECT_EQ(span, TimeSpan::FromSeconds(-5));
    driver.Run(10);
    EXPECT_FALSE(service->GetRemainingTimeSpan("late", span));
}

// Member names and their order form the file format that saved games depend on, so renaming one in
// the code would lose stored timers.
TEST_F(LocalTimerManagerTest, TheStoreHoldsExactlyTheThreeListsAndTheSevenTimerMembers) {
    NewService();
    service->CreateTimer("paused", 5.0f, "x");
    service->PauseRunningTimer("paused");
    service->CreateTimer("done", 0.0f);
    service->RefreshAll();
    service->CreateTimer("run", 90.5f);
    nlohmann::ordered_json store = StoreJson();
    std::vector<std::string> keys;
    for (const auto& item : store.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ExpiredTimers", "RunningTimers", "PausedTimers"}));
    const nlohmann::ordered_json& run = store["RunningTimers"].at(0);
    keys.clear();
    for (const auto& item : run.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ID", "Param", "Duration", "ExpireTicks", "PauseTicks", "IsExpired",
                                              "IsConsumed"}));
    EXPECT_TRUE(run["Param"].is_null());
    // Exact comparison works because 90.5 has an exact float representation.
    EXPECT_EQ(run["Duration"].get<double>(), 90.5);
    // Expiry moments are stored in local time: the test clock runs one hour ahead of UTC, and that
    // hour is part of the stored number.
    EXPECT_EQ(run["ExpireTicks"].get<std::int64_t>(),
              clock->UtcNowTicks() + Ticks(TimeSpan::FromHours(1)) + Ticks(TimeSpan::FromSeconds(90.5)));
    EXPECT_EQ(store["PausedTimers"].at(0)["Param"], "x");
    EXPECT_GT(store["PausedTimers"].at(0)["PauseTicks"].get<std::int64_t>(), 0);
    EXPECT_EQ(store["ExpiredTimers"].at(0)["IsExpired"], true);

    Restart();
    EXPECT_TRUE(service->IsTimerPaused("paused"));
    EXPECT_EQ(*service->GetTimerInfo("paused")->Param(), "x");
    EXPECT_EQ(Remaining("run"), Ticks(TimeSpan::FromSeconds(90.5)));
}

TEST_F(LocalTimerManagerTest, ClockChangesMoveEveryTimerWithoutAGuard) {
    NewService(1);
    TimerPtr soon = service->CreateTimer("soon", 1800.0f);
    TimerPtr later = service->CreateTimer("later", 7200.0f);
    // Setting the clock back lengthens the wait by the same amount: 30 minutes become a day and 30
    // minutes.
    clock->Advance(TimeSpan::FromDays(-1));
    driver.Run(3);
    EXPECT_FALSE(soon->IsExpired());
    EXPECT_EQ(Remaining("soon"), Ticks(TimeSpan::FromMinutes(30) + TimeSpan::FromDays(1)));
    clock->Advance(TimeSpan::FromDays(1));

    // Since expiries are local times, a larger offset uses up waiting time: 2 hours less 2 leaves
    // 0, and 30 minutes less 120 leaves -90. The offset is put back before a frame runs, so
    // nothing expires here.
    clock->SetLocalOffset(TimeSpan::FromHours(3)); // raised by two hours
    EXPECT_EQ(Remaining("later"), 0);
    EXPECT_EQ(Remaining("soon"), Ticks(TimeSpan::FromMinutes(-90)));
    clock->SetLocalOffset(TimeSpan::FromHours(1));

    clock->Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(soon->IsExpired());
    driver.Step();
    EXPECT_TRUE(soon->IsExpired());
    EXPECT_FALSE(later->IsExpired());
}

// Covers the calls that refresh a single timer. They save the expiry before announcing it, so a
// restart straight after the callback finds the timer already expired and does not grant its
// reward again.
TEST_F(LocalTimerManagerTest, AnExpiryFoundByOneRefreshIsSavedAndNeverAnnouncedAgain) {
    using Refresh = std::function<void(LocalTimerManager&, const TimerPtr&)>;
    const std::vector<std::pair<std::string, Refresh>> refreshes = {
        {"GetTimerInfo", [](LocalTimerManager& s, const TimerPtr&) { s.GetTimerInfo("t"); }},
        {"GetActiveTimerInfo", [](LocalTimerManager& s, const TimerPtr&) { s.GetActiveTimerInfo("t"); }},
        {"RefreshTimerInfo", [](LocalTimerManager& s, const TimerPtr& t) { EXPECT_TRUE(s.RefreshTimerInfo(t)); }},
    };
    for (const auto& [name, refresh] : refreshes) {
        SCOPED_TRACE(name);
        NewService(1);
        int granted = 0;
        auto grant = Action::FromLambda([&granted](const TimerPtr&) { ++granted; });
        service->AddExpiredTimerListener("t", grant);
        TimerPtr timer = service->CreateTimer("t", 5.0f);
        clock->Advance(TimeSpan::FromSeconds(5));
        events.clear();
        refresh(*service, timer);
        EXPECT_EQ(events, (std::vector<std::string>{"Expired:t@2"})); // saved before it is told
        EXPECT_EQ(granted, 1);

        Restart();
        // Callbacks are not part of the store, so the restarted service needs the action again;
        // without it the unchanged counter would prove nothing.
        service->AddExpiredTimerListener("t", grant);
        driver.Run(3);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(granted, 1);
        EXPECT_TRUE(service->IsTimerExpired("t"));
        engine::Object::DestroyImmediate(service->GetSceneObject());
        std::filesystem::remove(folder / kStoreFile);
        // Resets the write count, so that the expected "@2" holds in each round.
        ClearWrites();
    }
}

TEST_F(LocalTimerManagerTest, ABadDurationIsAnErrorBeforeAnythingChanges) {
    NewService(1);
    service->CreateTimer("t", 60.0f);
    events.clear();
    const std::int64_t expiry = service->GetTimerInfo("t")->ExpireTicks();
    const int writes = Writes(kStoreFile);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // Covers values that are not finite and finite ones whose result would leave the range of
    // dates: 3.0e11 s is roughly 9,500 years.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"CreateTimer NaN", [&] { service->CreateTimer("n", nan); }},
        {"CreateTimer restart inf", [&] { service->CreateTimer("t", -inf); }},
        {"CreateTimer past the calendar", [&] { service->CreateTimer("n", 3.0e11f); }},
        {"CreateTimer span before the calendar", [&] { service->CreateTimer("n", TimeSpan::FromDays(-800000)); }},
        {"IncreaseActiveTimer", [&] { service->IncreaseActiveTimer("t", inf); }},
        {"DecreaseActiveTimer", [&] { service->DecreaseActiveTimer("t", nan); }},
        {"DecreaseActiveTimer before the calendar", [&] { service->DecreaseActiveTimer("t", 1.0e11f); }},
        {"ChangeActiveTimerDuration", [&] { service->ChangeActiveTimerDuration("t", nan); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // The argument must be checked before the timer is touched, because the assertions after
        // the loop expect the old expiry, duration and write count.
        EXPECT_THROW(call(), std::invalid_argument);
    }
    EXPECT_FALSE(service->IsTimerDefined("n"));
    EXPECT_EQ(service->GetTimerInfo("t")->ExpireTicks(), expiry);
    EXPECT_FLOAT_EQ(service->GetTimerInfo("t")->Duration(), 60.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Writes(kStoreFile), writes);
}

// The caller's pointer outlives the removal. Refreshing through it must not put the timer back
// into a list or mark it expired, even though its time is up.
TEST_F(LocalTimerManagerTest, ARemovedEntryIsNotBroughtBackByARefresh) {
    NewService(1);
    TimerPtr timer = service->CreateTimer("t", 1.0f);
    service->RemoveTimer("t");
    clock->Advance(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(service->RefreshTimerInfo(timer));
    EXPECT_FALSE(service->IsTimerDefined("t"));
    EXPECT_FALSE(timer->IsExpired());
}

TEST_F(LocalTimerManagerTest, ADamagedStoreLoadsWithoutNullEntriesRepeatedIdsOrDisorder) {
    // Each list carries one kind of damage: a null entry, an id that another list already holds,
    // entries out of order, and an expiry at the limit of a 64-bit integer.
    WriteStore(R"({"ExpiredTimers":[null,{"ID":"a","IsExpired":true}],)"
               R"("RunningTimers":[{"ID":"b","ExpireTicks":700000000000000000},{"ID":"a"},)"
               R"({"ID":"c","ExpireTicks":600000000000000000,"PauseTicks":5}],)"
               R"("PausedTimers":[{"ID":"d","ExpireTicks":9223372036854775807}]})");
    NewService(1);
    // The second "a" is dropped in favour of the expired one, and sorting puts "c" (6e17 ticks)
    // before "b" (7e17).
    EXPECT_EQ(Ids(service->GetRunningTimersWithPrefix("")), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(Ids(service->GetExpiredTimersWithPrefix("")), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(service->IsTimerPaused("d"));
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Expired:c@1", "GlobalRefresh:-@1"}));
    // Resuming adds the paused time to the expiry, which would overflow here; the result has to
    // stay within the last representable date.
    ASSERT_NE(service->UnpauseTimer("d"), nullptr);
    EXPECT_LE(service->GetTimerInfo("d")->ExpireTicks(), DateTime::MaxTicks);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
