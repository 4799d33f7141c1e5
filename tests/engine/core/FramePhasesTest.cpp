/*
 * Checks handlers joined to fixed points of the frame: where each phase falls among the callbacks
 * and routines, the order within a phase, changes during a pass, and failures. A handler is a
 * plain function with a context pointer; in most tests the context is a Tap, whose name Write()
 * adds to the log. Join() returns a Subscription that takes the handler out when it goes. The
 * tests declare subscriptions after their contexts, so they are destroyed first and no handler
 * outlives what it points to.
 */
#include "engine/core/FramePhases.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

struct Tap {
    EventLog* log;
    std::string name;
};

// The context must be the address of a Tap, as the cast from void* is not checked, and that Tap
// must stay where it is while the handler is joined.
void Write(void* context) {
    auto* tap = static_cast<Tap*>(context);
    tap->log->push_back(tap->name);
}

Routine AfterFixedStep(EventLog& log) {
    co_await NextFixedStep{};
    log.push_back("routine:fixed");
}

Routine AfterFrame(EventLog& log) {
    co_await NextFrame{};
    log.push_back("routine:frame");
}

class FramePhasesTest : public EngineTest {};

TEST_F(FramePhasesTest, EachPhaseRunsAtItsPlaceInTheFrame) {
    Recorder* recorder = AddRecorder(SceneObject::Create("A"), "A");
    driver.Step(); // Start
    Tap fixed{&log, "phase:AfterFixedStep"}, routines{&log, "phase:AfterFrameRoutines"},
        late{&log, "phase:AfterLateUpdate"}, render{&log, "phase:Render"}, start{&log, "phase:FrameStart"},
        beforeUpdate{&log, "phase:BeforeUpdate"};
    // Joined in an order unlike that of the frame, so the order in the log can only come from the
    // phases.
    auto e = FramePhases::Join(FramePhase::BeforeUpdate, Write, &beforeUpdate);
    auto f = FramePhases::Join(FramePhase::FrameStart, Write, &start);
    auto a = FramePhases::Join(FramePhase::Render, Write, &render);
    auto b = FramePhases::Join(FramePhase::AfterLateUpdate, Write, &late);
    auto c = FramePhases::Join(FramePhase::AfterFrameRoutines, Write, &routines);
    auto d = FramePhases::Join(FramePhase::AfterFixedStep, Write, &fixed);
    recorder->StartRoutine(AfterFixedStep(log));
    recorder->StartRoutine(AfterFrame(log));
    log.clear();

    // Runs the loop directly to pass in a callback of its own, which must come after the Render
    // phase. The 0.02 seconds give one fixed step in this frame.
    FrameLoop::RunFrame(0.02f, [this] { log.push_back("backend"); });

    EXPECT_THAT(log, ElementsAre("phase:FrameStart", "FixedUpdate:A", "phase:AfterFixedStep", "routine:fixed",
                                 "phase:BeforeUpdate", "Update:A", "routine:frame", "phase:AfterFrameRoutines",
                                 "LateUpdate:A", "phase:AfterLateUpdate", "phase:Render", "backend"));
}

TEST_F(FramePhasesTest, HandlersRunByOrderThenByJoining) {
    Tap late{&log, "late"}, first{&log, "first"}, second{&log, "second"};
    // Joined first but with order 10, so it runs last. The other two share the default order and
    // keep the order in which they joined.
    auto a = FramePhases::Join(FramePhase::Render, Write, &late, 10);
    auto b = FramePhases::Join(FramePhase::Render, Write, &first);
    auto c = FramePhases::Join(FramePhase::Render, Write, &second);
    driver.Step();
    EXPECT_THAT(log, ElementsAre("first", "second", "late"));
}

struct Changer {
    EventLog* log;
    // Zero stands for no handler, as it does for the id of an empty Subscription.
    FramePhases::Id victim = 0;
    Tap joined;
    // Stands after joined, because members are destroyed in reverse: the subscription leaves
    // before the Tap that its handler writes to.
    FramePhases::Subscription added;
};

// Makes its changes on the first call only. After that victim is 0 and added has an id, so later
// calls just write "changer".
void RemoveAndAdd(void* context) {
    auto* c = static_cast<Changer*>(context);
    c->log->push_back("changer");
    if (c->victim != 0) FramePhases::Remove(c->victim);
    c->victim = 0;
    if (c->added.GetId() == 0) c->added = FramePhases::Join(FramePhase::Render, Write, &c->joined);
}

TEST_F(FramePhasesTest, ChangesDuringAPassTakeEffectAsWrittenDown) {
    const std::size_t engineHandlers = FramePhases::Count(FramePhase::Render);
    Changer changer{&log, 0, {&log, "joined"}, {}};
    Tap victim{&log, "victim"};
    auto a = FramePhases::Join(FramePhase::Render, RemoveAndAdd, &changer);
    auto b = FramePhases::Join(FramePhase::Render, Write, &victim);
    // Can only be set now, since the victim has to join after the changer to be still waiting for
    // its turn.
    changer.victim = b.GetId();

    driver.Step();
    EXPECT_THAT(log, ElementsAre("changer")); // removed before its turn; the new one waits a frame
    log.clear();
    driver.Step();
    EXPECT_THAT(log, ElementsAre("changer", "joined"));
    // The two are the changer and the handler it added. The victim no longer counts, although b
    // still exists.
    EXPECT_EQ(FramePhases::Count(FramePhase::Render), engineHandlers + 2);
}

void Throw(void*) { throw std::runtime_error("phase failed"); }

TEST_F(FramePhasesTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Tap after{&log, "after"};
    // Joined ahead of the writing handler, so the exception comes before the other's turn.
    auto a = FramePhases::Join(FramePhase::AfterLateUpdate, Throw);
    auto b = FramePhases::Join(FramePhase::AfterLateUpdate, Write, &after);
    LogCapture capture;
    driver.Step();
    EXPECT_TRUE(capture.Contains("phase failed"));
    EXPECT_THAT(log, ElementsAre("after"));
}

TEST_F(FramePhasesTest, ASubscriptionLeavesWhenItGoes) {
    const std::size_t before = FramePhases::Count(FramePhase::AfterFixedStep);
    Tap tap{&log, "tap"};
    {
        auto joined = FramePhases::Join(FramePhase::AfterFixedStep, Write, &tap);
        FramePhases::Subscription moved = std::move(joined);
        // The move hands the handler over without joining it again, and the emptied subscription
        // no longer speaks for it.
        EXPECT_EQ(FramePhases::Count(FramePhase::AfterFixedStep), before + 1);
    }
    EXPECT_EQ(FramePhases::Count(FramePhase::AfterFixedStep), before);
    driver.Step();
    EXPECT_TRUE(log.empty());
    // A null function is refused when it is added and not when the phase runs.
    EXPECT_THROW(FramePhases::Add(FramePhase::Render, nullptr), std::invalid_argument);
    EXPECT_FALSE(FramePhases::Remove(0));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
