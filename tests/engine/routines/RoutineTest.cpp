/*
 * Pins down in which frame, and at which point of it, a routine resumes, and what ends it. Most
 * tests start a routine on `host`, step the driver and compare the event log, often filtered down
 * to the routine's own entries. A started routine runs inside the start call up to its first wait;
 * after that the driver's frames move it on. The hand-driven tests use no scheduler and call
 * MoveNext themselves, which treats waits and exceptions differently.
 */
#include "tests/engine/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <ostream>
#include <stdexcept>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class Routines : public EngineTest {
protected:
    Recorder* host = nullptr;
    // Creating the host may already record events; clearing them lets the tests compare the whole
    // log from here on.
    Routines() {
        host = AddRecorder(SceneObject::Create("host"), "H");
        log.clear();
    }

    // Records "step:<n>" on entry, after each wait, and "step:done" at the end.
    template <class Wait>
    static Routine Steps(EventLog& events, Wait wait, int waits) {
        // The coroutine frame keeps its own copy of `wait` but only a reference to `events`, so
        // the log must outlive the routine. The same wait object is awaited in every round, so any
        // count it holds carries on.
        events.push_back("step:0");
        for (int i = 1; i <= waits; ++i) {
            co_await wait;
            events.push_back("step:" + std::to_string(i) + "@" + std::to_string(Time::FrameCount()));
        }
        events.push_back("step:done");
    }
};

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    host->StartRoutine(Steps(log, NextFrame{}, 2));
    EXPECT_EQ(log, (EventLog{"step:0"}));
    driver.Run(2);
    // Each wait takes one frame, and the end follows in the same frame as the last resume. A
    // finished routine leaves the scheduler.
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@1", "step:2@2", "step:done"}));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, ZeroSecondsResumesInTheNextFrameNotThisOne) {
    host->onUpdate = [this] {
        host->onUpdate = nullptr;
        host->StartRoutine(Steps(log, Seconds{0.0f}, 1));
    };
    driver.Step();
    // Zero seconds are over at once, yet a routine started in the update of frame 1 is not resumed
    // in that frame.
    EXPECT_EQ(Only("step"), (EventLog{"step:0"}));
    driver.Step();
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@2", "step:done"}));
}

struct TimedCase {
    float timeScale;
    bool real;
    float seconds;
    long long resumeFrame; // -1: not within 10 frames
};

// Readable, stable test names instead of the raw bytes (padding included) of the case.
void PrintTo(const TimedCase& c, std::ostream* out) {
    *out << (c.real ? "real " : "scaled ") << c.seconds << " s at scale " << c.timeScale;
}

class TimedWaits : public Routines, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaits, ResumeWhenTheirClockHasRun) {
    const TimedCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    if (c.real) {
        host->StartRoutine(Steps(log, RealSeconds{c.seconds}, 1));
    } else {
        host->StartRoutine(Steps(log, Seconds{c.seconds}, 1));
    }
    driver.Run(10);
    // Ten frames are the limit: a case with -1 must still be at its first step by then.
    const EventLog expected = c.resumeFrame < 0
                                  ? EventLog{"step:0"}
                                  : EventLog{"step:0", "step:1@" + std::to_string(c.resumeFrame), "step:done"};
    EXPECT_EQ(Only("step"), expected);
}

// At scale 2 a frame counts 0.04 s, so 0.04, 0.08, 0.12 passes 0.1 in the third. The last case
// starts before the first frame, so a wait of zero ends in frame 1.
INSTANTIATE_TEST_SUITE_P(Table, TimedWaits,
                         ::testing::Values(TimedCase{1.0f, false, 0.1f, 5},   // 5 frames of 0.02 s
                                           TimedCase{2.0f, false, 0.1f, 3},   // twice as fast
                                           TimedCase{0.0f, false, 0.01f, -1}, // time scale 0 stops it
                                           TimedCase{0.0f, true, 0.1f, 5},    // real time runs on
                                           TimedCase{1.0f, false, 0.0f, 1}));

TEST_F(Routines, EndOfFrameStartedDuringUpdateResumesThatFrameAfterLateUpdate) {
    host->onUpdate = [this] {
        host->onUpdate = nullptr;
        host->StartRoutine(Steps(log, EndOfFrame{}, 2));
    };
    driver.Run(2);
    // The second wait begins at the end of frame 1 and must not be met by that same end, so it
    // resumes at the end of frame 2.
    EXPECT_EQ(log, (EventLog{"Start:H", "FixedUpdate:H", "Update:H", "step:0", "LateUpdate:H", "step:1@1",
                             "FixedUpdate:H", "Update:H", "LateUpdate:H", "step:2@2", "step:done"}));
}

TEST_F(Routines, NextFixedStepResumesAfterFixedUpdate) {
    host->StartRoutine(Steps(log, NextFixedStep{}, 1));
    driver.Step();
    // The routine is started before the first frame, so its first step comes even before Start. It
    // resumes between FixedUpdate and Update.
    EXPECT_EQ(log,
              (EventLog{"step:0", "Start:H", "FixedUpdate:H", "step:1@1", "step:done", "Update:H", "LateUpdate:H"}));
}

TEST_F(Routines, PredicatesAreAskedAtOnceThenOncePerFrame) {
    int asked = 0;
    bool open = false;
    auto gate = [&] {
        ++asked;
        return open;
    };
    Until until{gate};
    host->StartRoutine(Steps(log, until, 1));
    // The start call itself asks once; three frames add one each, making four.
    EXPECT_EQ(asked, 1);
    driver.Run(3);
    EXPECT_EQ(asked, 4);
    // The lambda holds `open` by reference, so the waiting routine sees the change when asked in
    // frame 4.
    open = true;
    driver.Step();
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@4", "step:done"}));

    log.clear();
    bool holding = false;
    auto hold = [&] { return holding; };
    While whileHeld{hold};
    host->StartRoutine(Steps(log, whileHeld, 1)); // not holding: no wait at all
    // The first ask already lets it through, so the routine ends inside the start call. The frame
    // count is still 4 from the part above.
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@4", "step:done"}));
}

class Frames : public CustomWait {
public:
    explicit Frames(int n) : _left(n) {}
    // Answers true n times, then false, and each ask uses one up. The first ask comes when the
    // wait begins, so Frames(2) has one left for frame 1 and ends in frame 2.
    bool KeepWaiting() override { return _left-- > 0; }

private:
    int _left;
};

TEST_F(Routines, CustomWaitsAreAskedOncePerFrame) {
    host->StartRoutine(Steps(log, Frames(2), 1)); // asked at once (1), frame 1 (2), frame 2: done
    driver.Run(3);
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@2", "step:done"}));
}

// A custom wait written inline is moved into the routine: it must keep its count across frames.
TEST_F(Routines, ATemporaryCustomWaitIsKeptUntilItEnds) {
    // The lambda captures nothing and takes the log as a parameter: captures live in the lambda
    // object, not in the coroutine frame.
    auto inline_wait = [](EventLog& events) -> Routine {
        events.push_back("temp:begin");
        co_await Frames(2);
        events.push_back("temp:end@" + std::to_string(Time::FrameCount()));
    };
    host->StartRoutine(inline_wait(log));
    driver.Run(1);
    EXPECT_EQ(Only("temp"), (EventLog{"temp:begin"}));
    driver.Run(2);
    EXPECT_EQ(Only("temp"), (EventLog{"temp:begin", "temp:end@2"}));
}

TEST_F(Routines, AwaitingAHandleResumesWhenThatRoutineEnds) {
    RoutineHandle other = host->StartRoutine(Steps(log, NextFrame{}, 2));
    auto waiter = [](EventLog& events, RoutineHandle h) -> Routine {
        co_await h;
        events.push_back("waiter:end@" + std::to_string(Time::FrameCount()));
    };
    host->StartRoutine(waiter(log, other));
    driver.Run(1);
    EXPECT_TRUE(Only("waiter").empty());
    driver.Run(2);
    // The waiter goes on in frame 2, the one in which the other routine ends, not a frame later.
    EXPECT_EQ(Only("waiter"), (EventLog{"waiter:end@2"}));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
    auto outer = [](EventLog& events) -> Routine {
        events.push_back("outer:begin");
        Routine inner = Steps(events, NextFrame{}, 2);
        // The inner routine is moved into the wait, and its steps run from there. The outer one
        // resumes in frame 2, where the inner one ends.
        co_await std::move(inner);
        events.push_back("outer:end@" + std::to_string(Time::FrameCount()));
    };
    host->StartRoutine(outer(log));
    driver.Run(3);
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@1", "step:2@2", "step:done"}));
    EXPECT_EQ(Only("outer"), (EventLog{"outer:begin", "outer:end@2"}));
}

TEST_F(Routines, AHandDrivenRoutineMovesOneStepPerCall) {
    int frames = 0;
    auto count = [&frames] { return frames < 100; };
    Until never{count};
    // This lambda object is gone at the end of the statement while its coroutine lives on. That
    // works because it captures nothing: the parameters are kept in the coroutine frame.
    Routine r = [](EventLog& events, Until wait) -> Routine {
        events.push_back("a");
        co_await Seconds{100.0f};
        events.push_back("b");
        co_await wait;
        events.push_back("c");
    }(log, never);
    // Making a routine runs none of its body; the first MoveNext does.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(log, (EventLog{"a"}));
    // No frame is run and no time passes, yet the call goes on past the wait of 100 seconds. It
    // then stops at the next wait, although that predicate is already true, since `frames` stays
    // 0. By hand, each wait costs exactly one call.
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(log, (EventLog{"a", "b"}));
    // The call that reaches the end of the body returns false, and so does any call after it.
    EXPECT_FALSE(r.MoveNext());
    EXPECT_EQ(log, (EventLog{"a", "b", "c"}));
    EXPECT_FALSE(r.MoveNext());
}

TEST_F(Routines, AHandDrivenRoutineHandsItsExceptionToTheCaller) {
    Routine r = [](EventLog& events) -> Routine {
        events.push_back("a");
        co_await NextFrame{};
        throw std::runtime_error("step failed");
    }(log);
    EXPECT_TRUE(r.MoveNext());
    // With no scheduler in between, the exception comes out of the call that ran the throwing
    // step. The routine is done after that and does not throw again.
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
    EXPECT_TRUE(r.Done());
    EXPECT_FALSE(r.MoveNext()); // reported once
}

TEST_F(Routines, StopWithTheirObjectOrByHandle) {
    RoutineHandle a = host->StartRoutine(Steps(log, NextFrame{}, 10));
    RoutineHandle b = host->StartRoutine(Steps(log, NextFrame{}, 10));
    host->StopRoutine(a);
    EXPECT_FALSE(RoutineScheduler::IsRunning(a));
    EXPECT_TRUE(RoutineScheduler::IsRunning(b));
    host->SetEnabled(false); // disabling alone keeps routines
    EXPECT_TRUE(RoutineScheduler::IsRunning(b));
    // Deactivating the object ends its routines, whereas disabling the component did not.
    host->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(RoutineScheduler::IsRunning(b));

    // Active again first, because an inactive object starts no routines.
    host->GetSceneObject()->SetActive(true);
    RoutineHandle c = host->StartRoutine(Steps(log, NextFrame{}, 10));
    // Only the component is destroyed here, not its object, and its routine ends too.
    Object::Destroy(host);
    driver.Step();
    EXPECT_FALSE(RoutineScheduler::IsRunning(c));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, DoNotStartOnAnInactiveObject) {
    LogCapture capture;
    host->GetSceneObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(Steps(log, NextFrame{}, 1));
    // The handle is empty and the body never ran, not even up to its first wait.
    EXPECT_FALSE(h);
    EXPECT_TRUE(Only("step").empty());
    EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    auto self = [](Recorder* owner, EventLog& events) -> Routine {
        co_await NextFrame{};
        events.push_back("deactivating");
        // The routine is stopped while it is running. A coroutine gives up control only at a wait,
        // so its body goes on to the next co_await and is never resumed from there.
        owner->GetSceneObject()->SetActive(false);
        co_await NextFrame{};
        events.push_back("never");
    };
    host->StartRoutine(self(host, log));
    driver.Run(3);
    EXPECT_EQ(Only("deactivating"), (EventLog{"deactivating"}));
    EXPECT_TRUE(Only("never").empty());
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    LogCapture capture;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    host->StartRoutine(failing());
    host->StartRoutine(Steps(log, NextFrame{}, 2));
    // The exception is thrown in frame 1 and logged once instead of leaving the driver. The other
    // routine still takes its steps in frames 1 and 2.
    driver.Run(2);
    EXPECT_EQ(capture.Count("routine failed"), 1u);
    EXPECT_EQ(Only("step"), (EventLog{"step:0", "step:1@1", "step:2@2", "step:done"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
