/*
 * Checks how a controller component and a plain listener follow one timer id in a live service.
 * Both recorders write to one log: "change" entries come from the controller's override and
 * "signal" entries from the state signal, so their order is tested along with their content. Tests
 * act on the service or the follower, then take and empty the log, so every expectation covers
 * just what happened since the last take. A controller delivers its first states at the end of its
 * first frame, while later changes arrive within the call that causes them.
 */
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "tests/economy/timers/TimerTest.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

std::string StateName(TimerState state) {
    // No default case, so a compiler can warn when a state is added without a name; a value
    // outside the enumeration falls through to "?".
    switch (state) {
    case TimerState::Undefined: return "Undefined";
    case TimerState::NotRunning: return "NotRunning";
    case TimerState::Running: return "Running";
    case TimerState::Paused: return "Paused";
    case TimerState::Expired: return "Expired";
    }
    return "?";
}

using Log = std::vector<std::string>;

// Exposes the protected hook as log entries. For an ordinary change the hook runs before the
// signal, which the expected logs show as a "change" followed by its "signal".
class RecordingController : public BaseTimerController {
public:
    // Points to the fixture's log and is not owned. It must be set before the object becomes
    // active, as the hook uses it without a null check.
    Log* log = nullptr;

protected:
    void OnStateChange(TimerState oldState, TimerState newState) override {
        log->push_back("change " + StateName(oldState) + ">" + StateName(newState));
    }
};

class TimerFollowersTest : public TimerTest {
protected:
    // An interval of 1 makes each driver step run a timer check, so one step is enough to expire a
    // due timer.
    TimerFollowersTest() { NewService(1); }
    // The world goes first: its controllers signal into the log as they are disabled.
    ~TimerFollowersTest() override { engine::World::Reset(); }

    // A controller whose fields are set before it wakes; its signal and state changes are logged.
    RecordingController* NewController(const std::string& id) {
        engine::SceneObject* object = engine::SceneObject::Create("Controller");
        // Waking is put off until the end of this function. Otherwise the controller would start
        // without its id, and its first signals would have no listener.
        object->SetActive(false);
        auto* controller = object->AddComponent<RecordingController>();
        controller->log = &states;
        controller->_timerID = id;
        Watch(controller->SignalOnTimerStateChange());
        object->SetActive(true);
        return controller;
    }
    void Watch(TimerFollower::StateSignal& signal) {
        // The lambda captures the fixture, so a watched signal must not fire after the fixture is
        // gone; the destructor resets the world for that reason.
        signal.AddListener(TimerFollower::StateSignal::Callback::FromLambda(
            [this](TimerState state) { states.push_back("signal " + StateName(state)); }));
    }
    // The log since the last call.
    Log Take() {
        Log taken;
        // Swapping empties the log but keeps the same vector object, so the pointers held by the
        // controllers stay valid.
        taken.swap(states);
        return taken;
    }

    Log states;
};

TEST_F(TimerFollowersTest, ACreatedControllerSignalsItsRunningTimerTwiceAtTheEndOfItsFirstFrame) {
    service->CreateTimer("t", 60.0f);
    RecordingController* controller = NewController("t");
    EXPECT_TRUE(Take().empty());
    // The state can already be read before the first frame, though nothing has been announced yet.
    EXPECT_EQ(controller->State(), TimerState::Running);
    driver.Step();
    // The first pair comes from the first-frame step, the second from the forced update that
    // enabling had deferred. A forced update reports even when old and new state are equal.
    EXPECT_EQ(Take(), (Log{"change Undefined>Running", "signal Running", "change Running>Running", "signal Running"}));
    EXPECT_TRUE(controller->Initialized());
}

TEST_F(TimerFollowersTest, AControllerFollowsItsTimerThroughEveryChange) {
    RecordingController* controller = NewController("t");
    driver.Step();
    EXPECT_EQ(Take(), (Log{"change Undefined>NotRunning", "signal NotRunning", "change NotRunning>NotRunning",
                           "signal NotRunning"}));
    struct Step {
        const char* what;
        std::function<void()> act;
        Log expected;
    };
    // The steps build on each other: each starts in the state that the one before it left, so they
    // cannot be reordered or run singly.
    const Step steps[] = {
        {"start", [&] { controller->StartTimer(10.0f, "a"); }, {"change NotRunning>Running", "signal Running"}},
        {"param", [&] { service->ChangeActiveTimerParam("t", "b"); }, {"change Running>Running", "signal Running"}},
        {"other timer", [&] { service->CreateTimer("other", 0.0f); }, {}},
        {"global refresh", [&] { driver.Step(); }, {}},
        {"pause", [&] { controller->PauseIfRunning(); }, {"change Running>Paused", "signal Paused"}},
        {"toggle resumes",
         [&] { EXPECT_FALSE(controller->TogglePause()); },
         {"change Paused>Running", "signal Running"}},
        {"expire", [&] { controller->ExpireTimer(false, true); }, {"change Running>Expired", "signal Expired"}},
        {"restart",
         [&] {
             controller->StartTimer(10.0, "c");
             EXPECT_EQ(controller->TimerParam(), std::optional<std::string>("c"));
         },
         {"change Expired>Running", "signal Running"}},
        {"remove", [&] { controller->RemoveTimer(); }, {"change Running>NotRunning", "signal NotRunning"}},
        {"new timer", [&] { service->CreateTimer("t", 5.0f); }, {"change NotRunning>Running", "signal Running"}},
        {"disable", [&] { controller->SetEnabled(false); }, {"change Running>Undefined", "signal Undefined"}},
        {"not listening", [&] { service->PauseRunningTimer("t"); }, {}},
        {"enable",
         [&] { controller->SetEnabled(true); },
         {"change Undefined>Paused", "signal Paused", "change Paused>Paused", "signal Paused"}},
    };
    // The empty expectations matter as much as the others: the expiry of "other" and the refresh
    // after it must not reach a controller that follows "t". Enabling again reports twice at once,
    // without waiting for a frame as the first time, and picks up the pause made while it was not
    // listening.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Take(), step.expected);
    }
    EXPECT_EQ(controller->TimerParam(), std::nullopt); // the new timer was started without one
}

TEST_F(TimerFollowersTest, EachRemovalAnswersOnlyForATimerInItsOwnState) {
    service->CreateTimer("t", 60.0f);
    RecordingController* controller = NewController("t");
    driver.Step();
    // Drops the entries of the start-up, so that the first step is compared with an empty log.
    Take();
    struct Step {
        const char* what;
        std::function<bool()> act;
        bool answer;
        Log expected;
    };
    // Each removal is also tried in the state that belongs to the other one. It must answer false
    // and leave the log empty, so a caller can rely on the result to know whether a timer was
    // removed.
    const Step steps[] = {
        {"remove expired while running", [&] { return controller->RemoveExpiredTimer(); }, false, {}},
        {"expire",
         [&] { return controller->ExpireTimer(false, true); },
         true,
         {"change Running>Expired", "signal Expired"}},
        {"remove active once expired", [&] { return controller->RemoveActiveTimer(); }, false, {}},
        {"remove expired",
         [&] { return controller->RemoveExpiredTimer(); },
         true,
         {"change Expired>NotRunning", "signal NotRunning"}},
        {"remove expired again", [&] { return controller->RemoveExpiredTimer(); }, false, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.act(), step.answer);
        EXPECT_EQ(Take(), step.expected);
    }
    EXPECT_FALSE(service->IsTimerDefined("t"));
}

TEST_F(TimerFollowersTest, AControllerWithoutIdSignalsUndefinedAtItsFirstFrameWithoutAStateChange) {
    RecordingController* controller = NewController("");
    driver.Step();
    // The first from its first-frame step; then the forced update of its enable step, deferred.
    EXPECT_EQ(Take(), (Log{"signal Undefined", "change Undefined>Undefined", "signal Undefined"}));
    EXPECT_FALSE(controller->PauseIfRunning());
    EXPECT_FALSE(controller->Unpause());
    EXPECT_EQ(controller->StartTimer(5.0f), nullptr);
    EXPECT_FALSE(service->IsTimerDefined(""));
    // After the first frame a new id takes effect within the call, so no step is needed before
    // reading the log.
    controller->SetTimerID("t");
    EXPECT_EQ(Take(), (Log{"change Undefined>NotRunning", "signal NotRunning"}));
    controller->SetTimerID("");
    EXPECT_EQ(controller->State(), TimerState::Undefined);
    EXPECT_TRUE(controller->TimerID().empty());
}

TEST_F(TimerFollowersTest, RemainingTimeIsLargestWithoutTimerFrozenWhilePausedAndNegativeOnceExpired) {
    RecordingController* controller = NewController("t");
    driver.Step();
    // The largest finite double, matching the largest tick count and time span below: without a
    // timer, the time left counts as unlimited.
    EXPECT_EQ(controller->GetRemainingTime(), 1.7976931348623157e308);
    EXPECT_EQ(controller->GetRemainingTicks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(controller->GetRemainingTimeSpan(), TimeSpan::MaxValue);
    controller->StartTimer(60.0f);
    clock->Advance(TimeSpan::FromSeconds(20));
    controller->PauseIfRunning();
    clock->Advance(TimeSpan::FromSeconds(100));
    // 60 s less the 20 s before the pause; the 100 s spent paused do not count. After resuming, 50
    // s more take the 40 s down to -10.
    EXPECT_DOUBLE_EQ(controller->GetRemainingTime(), 40.0);
    controller->Unpause();
    clock->Advance(TimeSpan::FromSeconds(50));
    driver.Step();
    EXPECT_EQ(controller->State(), TimerState::Expired);
    EXPECT_EQ(controller->GetRemainingTimeSpan(), TimeSpan::FromSeconds(-10));
}

TEST_F(TimerFollowersTest, AFollowerOfARebootedServiceChangesNothingUntilANewOneIsThere) {
    service->CreateTimer("t", 60.0f);
    RecordingController* controller = NewController("t");
    TimerListener listener("t");
    listener.Enable();
    driver.Step();
    Take();
    // Both followers outlive the service they were attached to. The calls below must return
    // without reaching it, and the controller keeps its last state, Running.
    engine::Object::DestroyImmediate(service->GetSceneObject());
    EXPECT_FALSE(controller->PauseIfRunning());
    EXPECT_FALSE(controller->AddTime(5.0f));
    EXPECT_EQ(controller->GetRemainingTicks(), std::numeric_limits<std::int64_t>::max());
    controller->SetTimerID("t");
    listener.SetTimerID("t", true);
    listener.Disable();
    EXPECT_EQ(controller->State(), TimerState::Running);

    NewService(1); // the same store
    // Setting the same id again is what attaches the controller to the new service. Its state was
    // Running before, so the successful pause is the real proof that it follows again.
    controller->SetTimerID("t");
    EXPECT_EQ(controller->State(), TimerState::Running);
    ASSERT_TRUE(controller->PauseIfRunning());
    EXPECT_EQ(controller->State(), TimerState::Paused);
    Take();
    service->RemoveTimer("t");
    EXPECT_EQ(Take(), (Log{"change Paused>NotRunning", "signal NotRunning"}));
}

// Unlike a controller, a listener has no frame of its own: its signal fires within the call, and
// once per change.
TEST_F(TimerFollowersTest, AListenerSignalsAtOnceOnItsSignalOnly) {
    TimerListener listener;
    Watch(listener.SignalOnTimerStateChange());
    listener.SetTimerID("t");
    EXPECT_EQ(Take(), (Log{"signal NotRunning"}));
    service->CreateTimer("t", 10.0f);
    EXPECT_EQ(Take(), (Log{"signal Running"}));
    service->ExpireRunningTimer("t", true);
    EXPECT_EQ(Take(), (Log{"signal Expired"}));
    listener.Disable();
    EXPECT_EQ(Take(), (Log{"signal Undefined"}));
    service->CreateTimer("t", 10.0f);
    EXPECT_TRUE(Take().empty());
    // The timer was restarted while the listener was disabled; enabling reads the current state,
    // so Running is reported without a new event.
    listener.Enable();
    EXPECT_EQ(Take(), (Log{"signal Running"}));
    listener.Dispose();
    EXPECT_EQ(Take(), (Log{"signal Undefined"})); // the last: the listeners went with the signal
    EXPECT_FALSE(listener.HasStateSignal());
    // Removing the timer after Dispose shows that the listener has also let go of the service:
    // neither its state nor the log changes.
    service->RemoveTimer("t");
    EXPECT_EQ(listener.State(), TimerState::Undefined);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TimerFollowersTest, AListenerGivenAnIdWithoutAGlobalGameObjectOnlyStoresIt) {
    service->CreateTimer("t", 10.0f);
    // The service still holds a running "t", but with the game object gone the listener does not
    // reach it, so it stays Undefined and sends no signal.
    engine::Object::DestroyImmediate(game->GetSceneObject());
    TimerListener listener;
    Watch(listener.SignalOnTimerStateChange());
    listener.SetTimerID("t");
    EXPECT_EQ(listener.TimerID(), "t");
    EXPECT_EQ(listener.State(), TimerState::Undefined);
    EXPECT_TRUE(Take().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
