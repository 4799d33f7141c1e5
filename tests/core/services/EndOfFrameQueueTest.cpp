/*
 * Checks what runs at the end of a frame: callbacks queued on AGame, signals whose dispatch is put
 * off to that point, and registered handler objects. The tests queue work on the game the fixture
 * creates, advance with driver.Step() and compare the shared log with the expected order.
 * Callbacks are matched by equality, so finding or removing one needs the same bound object that
 * was used to add it.
 */
#include "tests/core/services/GameTest.h"

#include "core/services/AEndOfFrameHandler.h"
#include "core/services/SignalExtensions.h"

#include "base/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using EndOfFrame = GameTest;

// Records a callback and can run extra work; its method bound to it is its identity.
struct Step {
    std::string name;
    EventLog* log;
    std::function<void()> then;
    // Logs before the extra work, so the name is in the log even when that work throws; the test
    // with a failing callback relies on this.
    void Run() {
        log->push_back(name);
        if (then) then();
    }
    // Binds the same object and method each time, so two results compare equal and a later call
    // can find or remove what an earlier one queued.
    AGame::Callback Callback() { return AGame::Callback::Bind(this, &Step::Run); }
};

// Runs its work at the end of each frame while enabled; may switch itself off there.
class Handler : public AEndOfFrameHandler {
public:
    Handler(std::string name, EventLog& log) : _name(std::move(name)), _log(log) {}
    void OnEndOfFrame() override {
        _log.push_back("EOF:" + _name);
        if (disableSelf) SetEndOfFrameCallbackEnabled(false);
    }
    void Enable(bool on) { SetEndOfFrameCallbackEnabled(on); }
    bool disableSelf = false;

private:
    std::string _name;
    EventLog& _log;
};

TEST_F(EndOfFrame, EqualCallbacksRunOnceAtTheEndOfTheFrame) {
    Step step{"step", &log, {}};
    AGame::AddEOFCallback(step.Callback(), &step);
    AGame::AddEOFCallback(step.Callback(), &step);
    EXPECT_TRUE(AGame::ContainsEOFCallback(step.Callback(), &step));
    EXPECT_TRUE(log.empty());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"step"}));
    // The entry has left the queue after its run, so the next frame logs nothing and the size
    // stays 1.
    EXPECT_FALSE(AGame::ContainsEOFCallback(step.Callback()));
    driver.Step();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EndOfFrame, DispatchOnEofFiveTimesDispatchesOnceAtTheEndOfThatFrame) {
    base::signals::Signal<> signal;
    Step listener{"dispatched", &log, {}};
    signal.AddListener(AGame::Callback::Bind(&listener, &Step::Run));
    Foo* foo = NewFoo("update");
    AGame::AddUpdateHandler(foo);
    // Queued from inside the frame: the dispatch comes after this frame's updates.
    foo->onUpdate = [&] {
        // Five requests for one signal collapse into a single delivery.
        for (int i = 0; i < 5; ++i) SignalExtensions::DispatchOnEOF(signal);
        // Stops the second frame from queueing the signal again. It must stay the last statement,
        // since it destroys the closure that is running.
        foo->onUpdate = nullptr;
    };
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:update", "dispatched"}));
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:update"}));
}

TEST_F(EndOfFrame, ACancelledDispatchOnEofTakesOnlyThatSignalOutOfTheQueue) {
    base::signals::Signal<> cancelled;
    base::signals::Signal<> kept;
    Step dropped{"cancelled", &log, {}};
    Step listener{"kept", &log, {}};
    cancelled.AddListener(AGame::Callback::Bind(&dropped, &Step::Run));
    kept.AddListener(AGame::Callback::Bind(&listener, &Step::Run));
    SignalExtensions::DispatchOnEOF(cancelled);
    SignalExtensions::DispatchOnEOF(kept);
    EXPECT_TRUE(SignalExtensions::CancelDispatchOnEOF(cancelled));
    EXPECT_FALSE(SignalExtensions::CancelDispatchOnEOF(cancelled));
    driver.Step();
    EXPECT_EQ(log, (EventLog{"kept"}));
}

TEST_F(EndOfFrame, CallbackAddedWhileTheQueueRunsRunsAtOnceAndRemovalThenFails) {
    Step inner{"inner", &log, {}};
    Step last{"last", &log, {}};
    // Starts as true so that the final false can come only from the refused removal.
    bool removed = true;
    Step outer{"outer", &log, [&] {
                   // Adding during the pass runs inner inside this call, which puts it in the log
                   // ahead of last.
                   AGame::AddEOFCallback(inner.Callback());
                   // Here last is still waiting for its turn, yet removal is refused while the
                   // queue runs, and last is called all the same.
                   removed = AGame::RemoveEOFCallback(last.Callback());
               }};
    AGame::AddEOFCallback(outer.Callback());
    AGame::AddEOFCallback(last.Callback());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"outer", "inner", "last"}));
    EXPECT_FALSE(removed);
}

TEST_F(EndOfFrame, QueuedCallbackAddedByAnEarlierOneRunsAtOnceThenInItsTurnAndNotInTheNextFrame) {
    Step later{"later", &log, {}};
    // When first adds later, it is already queued. The add runs it at once and its queued turn
    // still comes, giving two entries in this frame and none in the next.
    Step first{"first", &log, [&] { AGame::AddEOFCallback(later.Callback()); }};
    AGame::AddEOFCallback(first.Callback());
    AGame::AddEOFCallback(later.Callback());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"first", "later", "later"}));
    log.clear();
    driver.Step();
    // The message is evaluated only if the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FALSE(AGame::ContainsEOFCallback(later.Callback()));
}

TEST_F(EndOfFrame, CallbackAddingItselfWhileRunningWaitsForTheNextFrame) {
    int runs = 0;
    Step self{"self", &log, {}};
    self.then = [&] {
        // Adding the callback that is running does not recurse but queues it for the next frame.
        // That happens at runs 1 and 2 but not at 3, so the fourth frame leaves the count at 3.
        if (++runs < 3) AGame::AddEOFCallback(self.Callback());
    };
    AGame::AddEOFCallback(self.Callback());
    driver.Step();
    EXPECT_EQ(runs, 1);
    driver.Step();
    EXPECT_EQ(runs, 2);
    driver.Step();
    EXPECT_EQ(runs, 3);
    driver.Step();
    EXPECT_EQ(runs, 3);
}

TEST_F(EndOfFrame, SignalDispatchedAgainFromItsOwnDeliveryWaitsForTheNextFrame) {
    base::signals::Signal<> signal;
    int dispatches = 0;
    Step listener{"dispatched", &log, [&] {
                      ++dispatches;
                      SignalExtensions::DispatchOnEOF(signal);
                  }};
    signal.AddListener(AGame::Callback::Bind(&listener, &Step::Run));
    SignalExtensions::DispatchOnEOF(signal);
    driver.Step();
    EXPECT_EQ(dispatches, 1);
    driver.Step();
    EXPECT_EQ(dispatches, 2);
    // The second delivery has queued the signal once more, so the routine still has work.
    EXPECT_TRUE(game->IsEndOfFrameRoutineRunning());
}

TEST_F(EndOfFrame, RemovingTheLastCallbackDisablesTheQueueAndTheRoutineEnds) {
    Step step{"step", &log, {}};
    AGame::AddEOFCallback(step.Callback());
    EXPECT_TRUE(game->IsEndOfFrameRoutineRunning());
    EXPECT_TRUE(AGame::RemoveEOFCallback(step.Callback()));
    EXPECT_FALSE(AGame::RemoveEOFCallback(step.Callback()));
    driver.Step();
    EXPECT_TRUE(log.empty());
    // The routine's end is read after a frame has passed, not right after the removal.
    EXPECT_FALSE(game->IsEndOfFrameRoutineRunning());
    // A new callback starts it again.
    AGame::AddEOFCallback(step.Callback());
    EXPECT_TRUE(game->IsEndOfFrameRoutineRunning());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"step"}));
}

TEST_F(EndOfFrame, HandlersThatDisableThemselvesStillAllRunWhateverTheirOrder) {
    for (bool handlerFirst : {true, false}) {
        SCOPED_TRACE(handlerFirst ? "handler first" : "queue first");
        log.clear();
        Handler handler("h", log);
        handler.disableSelf = true;
        Step step{"queued", &log, {}};
        // Registration order decides call order, and the queue takes its place when a callback is
        // added: handler first gives EOF:h, queued, otherwise the reverse.
        if (handlerFirst) game->RegisterEndOfFrameHandler(&handler);
        AGame::AddEOFCallback(step.Callback());
        if (!handlerFirst) game->RegisterEndOfFrameHandler(&handler);
        driver.Step();
        EventLog expected = handlerFirst ? EventLog{"EOF:h", "queued"} : EventLog{"queued", "EOF:h"};
        EXPECT_EQ(log, expected);
        // Both active again in the next frame: both run again.
        log.clear();
        handler.Enable(true);
        AGame::AddEOFCallback(step.Callback());
        driver.Step();
        EXPECT_EQ(log.size(), 2u);
        game->UnregisterEndOfFrameHandler(&handler);
    }
}

TEST_F(EndOfFrame, HandlerLeavingWhileActiveIsForgotten) {
    {
        // Destroyed at the end of this block with no unregister call; the next frame must not call
        // it and the routine must end.
        Handler handler("gone", log);
        game->RegisterEndOfFrameHandler(&handler);
    }
    driver.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(game->IsEndOfFrameRoutineRunning());
}

TEST_F(EndOfFrame, FailingCallbackIsLoggedAndNeitherStopsTheOthersNorLaterFrames) {
    engine::LogCapture capture;
    Step failing{"failing", &log, [] { throw std::runtime_error("eof failed"); }};
    Step after{"after", &log, {}};
    AGame::AddEOFCallback(failing.Callback());
    AGame::AddEOFCallback(after.Callback());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"failing", "after"}));
    EXPECT_TRUE(capture.Contains("eof failed"));
    log.clear();
    AGame::AddEOFCallback(after.Callback());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"after"}));
}

TEST_F(EndOfFrame, NothingIsQueuedWhileQuittingAndABootDropsTheQueue) {
    Step step{"step", &log, {}};
    AGame::AddEOFCallback(step.Callback());
    // With the game destroyed the queue takes nothing: the add below is ignored, so lookup and
    // removal both report false.
    engine::Object::DestroyImmediate(game->GetSceneObject());
    AGame::AddEOFCallback(step.Callback());
    EXPECT_FALSE(AGame::ContainsEOFCallback(step.Callback()));
    EXPECT_FALSE(AGame::RemoveEOFCallback(step.Callback()));

    // A callback queued before a boot never runs, also when its global object is still alive.
    auto* first = NewGame<DefaultGame>("First");
    Step stale{"stale", &log, {}};
    AGame::AddEOFCallback(stale.Callback());
    // Waking a second game empties the queue while First still exists, so stale is gone before a
    // frame can run it.
    NewGame<DefaultGame>("Second");
    EXPECT_FALSE(AGame::ContainsEOFCallback(stale.Callback()));
    driver.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first->IsEndOfFrameRoutineRunning());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
