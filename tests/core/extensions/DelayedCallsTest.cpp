/*
 * Checks the delayed-call helpers, which bind an action to a component and run it after a number
 * of frames, a time, a condition or the end of the frame. The actions come from Note and append a
 * label to calls, so the vector records both what ran and in which order. Frames pass when a test
 * asks the driver for them, so nothing becomes due between two steps.
 */
#include "core/extensions/ComponentExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace delayed_calls_test {

using quarnis::ComponentExtensions;

struct Host : engine::ScriptBehaviour {};

class DelayedCallsTest : public engine::test::EngineTest {
protected:
    std::function<void()> Note(const std::string& what) {
        // The label is copied into the closure because the action may run frames later, when the
        // caller's temporary string is gone. The fixture itself is captured by pointer and has to
        // outlive the pending action.
        return [this, what] { calls.push_back(what); };
    }

    Host* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> calls;
};

TEST_F(DelayedCallsTest, FramesZeroRunsAtOnceTimeZeroWaitsForTheNextFrame) {
    // Zero frames means no wait: the action has run by the time the call returns, before any step.
    ComponentExtensions::InvokeInFrames(*host, Note("frames0"), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"frames0"});
    ComponentExtensions::InvokeAfterTime(*host, Note("time0"), 0.0f);
    ComponentExtensions::InvokeNextFrame(*host, Note("next"));
    ComponentExtensions::InvokeInFrames(*host, Note("frames2"), 2);
    // The other three still wait, the zero delay in seconds included: a time delay needs a frame
    // to pass, a frame count of zero does not.
    EXPECT_EQ(calls.size(), 1u);
    driver.Step();
    // Calls due in the same frame run in the order in which they were started.
    EXPECT_EQ(calls, (std::vector<std::string>{"frames0", "time0", "next"}));
    driver.Step();
    EXPECT_EQ(calls.back(), "frames2");
}

TEST_F(DelayedCallsTest, ScaledTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    // At scale 0 the scaled clock stands still, so the first five frames use up the 0.05 s of the
    // real-time call and nothing of the other one.
    engine::Time::SetTimeScale(0.0f);
    ComponentExtensions::InvokeAfterTime(*host, Note("scaled"), 0.05f);
    ComponentExtensions::InvokeAfterTimeRealtime(*host, Note("real"), 0.05f);
    driver.Run(5);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    engine::Time::SetTimeScale(1.0f);
    driver.Run(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(DelayedCallsTest, EndOfFrameAndConditionForms) {
    // The condition reads this variable by reference, so changing it between two steps decides the
    // frame in which the action runs.
    bool ready = false;
    ComponentExtensions::InvokeWhen(
        *host, [&] { return ready; }, Note("when"));
    ComponentExtensions::InvokeOnEndOfFrame(*host, Note("eof"));
    EXPECT_TRUE(calls.empty());
    driver.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"eof"});
    ready = true;
    driver.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"eof", "when"}));
}

TEST_F(DelayedCallsTest, ACallWhoseObjectIsDeactivatedOrDestroyedFirstNeverRuns) {
    ComponentExtensions::InvokeAfterTime(*host, Note("deactivated"), 0.05f);
    Host* other = engine::SceneObject::Create("Other")->AddComponent<Host>();
    ComponentExtensions::InvokeNextFrame(*other, Note("destroyed"));
    host->GetSceneObject()->SetActive(false);
    engine::Object::DestroyImmediate(other->GetSceneObject());
    driver.Run(10);
    // Switching the object back on must not revive the call: deactivation ends the wait, it does
    // not pause it.
    host->GetSceneObject()->SetActive(true);
    driver.Run(10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCallsTest, AMissingActionIsAnArgumentErrorAndStartsNothing) {
    // Taken before the refused calls, so that a routine started ahead of the argument check would
    // show in the final comparison.
    const std::size_t routines = engine::RoutineScheduler::Count();
    auto expectRefused = [&](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "expected std::invalid_argument";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Value cannot be null.");
        }
    };
    expectRefused([&] { ComponentExtensions::InvokeAfterTime(*host, nullptr, 1.0f); });
    expectRefused([&] { ComponentExtensions::InvokeAfterTimeRealtime(*host, nullptr, 1.0f); });
    // With zero frames the action would run inside the call itself, so the check has to come
    // before that shortcut as well.
    expectRefused([&] { ComponentExtensions::InvokeInFrames(*host, nullptr, 0); });
    expectRefused([&] { ComponentExtensions::InvokeNextFrame(*host, nullptr); });
    expectRefused([&] { ComponentExtensions::InvokeOnEndOfFrame(*host, nullptr); });
    expectRefused([&] {
        ComponentExtensions::InvokeWhen(
            *host, [] { return true; }, nullptr);
    });
    EXPECT_EQ(engine::RoutineScheduler::Count(), routines);
}

TEST_F(DelayedCallsTest, TheHandleStopsTheCall) {
    engine::RoutineHandle handle = ComponentExtensions::InvokeNextFrame(*host, Note("stopped"));
    host->StopRoutine(handle);
    driver.Run(2);
    EXPECT_TRUE(calls.empty());
}

} // namespace delayed_calls_test
