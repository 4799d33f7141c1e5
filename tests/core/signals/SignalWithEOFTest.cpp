/*
 * Checks a signal that calls its ordinary listeners at once and its end-of-frame listeners later,
 * when the driver steps the frame. Dispatch runs the ordinary listeners first and then requests
 * one delivery, which reads the end-of-frame list only when it runs. The remaining tests cover
 * what can happen in between: listeners changed, the signal destroyed, an exception, or the game
 * quitting.
 */
#include "core/signals/SignalWithEOF.h"

#include "core/services/AGame.h"
#include "tests/core/services/GameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::Core::Utils::SignalWithEOF;
using SignalWithEOFTest = GameTest;

struct Call {
    std::string name;
    EventLog* log;
    // Runs after the name is logged; tests use it to throw, dispatch or destroy a signal from
    // inside a callback.
    std::function<void()> then = {};
    void Run() {
        log->push_back(name);
        if (then) then();
    }
    SignalWithEOF::Callback Callback() { return SignalWithEOF::Callback::Bind(this, &Call::Run); }
};

TEST_F(SignalWithEOFTest, ThreeDispatchesInAFrameGiveThreeCallsAndOneEndOfFrameDelivery) {
    SignalWithEOF signal;
    Call now{"now", &log}, eof{"eof", &log};
    signal.AddListener(now.Callback());
    EXPECT_TRUE(signal.AddEOFListener(eof.Callback()));
    // An equal callback is already registered, so it is refused and "eof" comes only once per
    // delivery.
    EXPECT_FALSE(signal.AddEOFListener(eof.Callback()));
    for (int i = 0; i < 3; ++i) signal.Dispatch();
    EXPECT_EQ(log, (EventLog{"now", "now", "now"}));
    driver.Step();
    EXPECT_EQ(log, (EventLog{"now", "now", "now", "eof"}));
    // A second frame without a dispatch must add nothing, which shows that the request was
    // consumed by the first.
    driver.Step();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SignalWithEOFTest, TheDeliveryReadsTheEndOfFrameListenersAsTheyAreThen) {
    SignalWithEOF signal;
    Call early{"early", &log}, late{"late", &log};
    signal.AddEOFListener(early.Callback());
    signal.Dispatch();
    // Both changes come after the dispatch but before the delivery, so late is called although it
    // was absent at dispatch time, and early is not.
    signal.AddEOFListener(late.Callback());
    EXPECT_TRUE(signal.RemoveEOFListener(early.Callback()));
    driver.Step();
    EXPECT_EQ(log, (EventLog{"late"}));

    log.clear();
    signal.Dispatch();
    // The delivery is already requested, but it finds no listener left to call.
    signal.RemoveAllListeners();
    driver.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(SignalWithEOFTest, DispatchedFromAnEndOfFrameCallbackItDeliversInThatSamePass) {
    SignalWithEOF signal;
    Call eof{"eof", &log};
    signal.AddEOFListener(eof.Callback());
    // Dispatches while the end-of-frame pass is running; one Step is enough for both entries.
    Call trigger{"trigger", &log, [&] { signal.Dispatch(); }};
    AGame::AddEOFCallback(trigger.Callback());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"trigger", "eof"}));
}

TEST_F(SignalWithEOFTest, AFailingListenerSkipsTheEndOfFrameRequest) {
    SignalWithEOF signal;
    Call eof{"eof", &log};
    Call fails{"fails", &log, [] { throw std::runtime_error("listener"); }};
    signal.AddListener(fails.Callback());
    signal.AddEOFListener(eof.Callback());
    // Ordinary listeners are not shielded here: the exception leaves Dispatch before the delivery
    // is requested, so the later Step adds nothing.
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    driver.Step();
    EXPECT_EQ(log, (EventLog{"fails"}));
}

TEST_F(SignalWithEOFTest, ASignalDestroyedBeforeTheEndOfFrameIsNotCalled) {
    Call eof{"eof", &log};
    {
        SignalWithEOF signal;
        signal.AddEOFListener(eof.Callback());
        signal.Dispatch();
    }
    driver.Step();
    EXPECT_TRUE(log.empty());
}

// The queue cannot withdraw a delivery while it runs, so the delivery itself must notice the signal is gone.
TEST_F(SignalWithEOFTest, ASignalDestroyedByAnEarlierDeliveryOfTheSamePassIsNotCalled) {
    Call second{"second", &log};
    auto doomed = std::make_unique<SignalWithEOF>();
    doomed->AddEOFListener(second.Callback());
    Call first{"first", &log, [&] { doomed.reset(); }};
    SignalWithEOF signal;
    signal.AddEOFListener(first.Callback());
    // This order matters: the delivery requested first runs first and destroys the other signal
    // while that one's delivery is still waiting.
    signal.Dispatch();
    doomed->Dispatch();
    driver.Step();
    EXPECT_EQ(log, (EventLog{"first"}));
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(SignalWithEOFTest, NothingIsQueuedWhileQuitting) {
    SignalWithEOF signal;
    Call now{"now", &log}, eof{"eof", &log};
    signal.AddListener(now.Callback());
    signal.AddEOFListener(eof.Callback());
    // Destroying the scene object puts the game into its quitting state. The assert stops the test
    // if it did not, since the rest would then prove nothing.
    engine::Object::DestroyImmediate(game->GetSceneObject());
    ASSERT_TRUE(AGame::IsQuitting());
    signal.Dispatch();
    driver.Step();
    EXPECT_EQ(log, (EventLog{"now"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
