/*
 * Checks what one frame step does for the game: it calls the update handlers in order and then the
 * one-shot callbacks queued for the main thread, including those queued by other threads. Pause
 * and quit are sent to their own handlers through the same driver. Handlers log their calls, and
 * the tests compare that log after each step, also when a handler throws, is removed by another or
 * has been destroyed.
 */
#include "tests/core/services/GameTest.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using FrameLoop = GameTest;

// The identity is the pair of log address and tag address, so callbacks on the same log stay
// distinct as long as their tags differ. The entry pointer is stored as it is, so it must outlive
// the callback; the callers pass string literals.
AGame::Callback Logging(EventLog& log, const char* entry, const void* tag) {
    auto write = [&log, entry] { log.push_back(entry); };
    return AGame::Callback::FromLambda(base::runtime::DelegateIdentity{&log, tag}, std::move(write));
}

TEST_F(FrameLoop, UpdateHandlersInOrderThenOneShotsAndNestedOneShotsNextFrame) {
    Foo* a = NewFoo("a");
    Foo* b = NewFoo("b");
    AGame::RegisterService<IFoo>(a);
    AGame::AddUpdateHandler(b);
    // Only the addresses matter; the values are never read.
    static const char first = 0, nested = 0;
    AGame::Callback nestedCall = Logging(log, "nested", &nested);
    auto queueNested = [this, nestedCall] {
        log.push_back("oneShot");
        // Queued while the one-shots are running, so it goes into the next batch: oneShot in the
        // first frame, nested in the second, neither in the third.
        AGame::CallOnMainThread(nestedCall);
    };
    AGame::CallOnMainThread(AGame::Callback::FromLambda({&log, &first}, std::move(queueNested)));
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:a", "Update:b", "oneShot"}));
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:a", "Update:b", "nested"}));
    log.clear();
    AGame::RemoveUpdateHandler(b);
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:a"}));
}

TEST_F(FrameLoop, FailuresAreLoggedAndStarveNoOtherHandlerOrCallback) {
    engine::LogCapture capture;
    Foo* failing = NewFoo("failing");
    Foo* saver = NewFoo("saver");
    // Foo logs its entry before calling onUpdate, so the failing handler still appears in the
    // expected log.
    failing->onUpdate = [] { throw std::runtime_error("update failed"); };
    AGame::AddUpdateHandler(failing);
    AGame::AddUpdateHandler(saver);
    static const char boom = 0, after = 0;
    AGame::CallOnMainThread(
        AGame::Callback::FromLambda({&log, &boom}, [] { throw std::runtime_error("callback failed"); }));
    AGame::CallOnMainThread(Logging(log, "sdkResult", &after));
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:failing", "Update:saver", "sdkResult"}));
    EXPECT_TRUE(capture.Contains("update failed"));
    EXPECT_TRUE(capture.Contains("callback failed"));
}

TEST_F(FrameLoop, CallOnMainThreadFromAWorkerRunsOnTheMainThreadInTheNextFrameStep) {
    bool ranOnMain = false;
    int runs = 0;
    static const char tag = 0;
    std::thread worker([&] {
        auto call = [&] {
            ++runs;
            ranOnMain = engine::IsMainThread();
        };
        AGame::CallOnMainThread(AGame::Callback::FromLambda({&runs, &tag}, std::move(call)));
    });
    // After the join the callback is known to be queued, so the zero below shows that the worker
    // did not run it. Later access to the plain counters is on the main thread alone.
    worker.join();
    EXPECT_EQ(runs, 0);
    driver.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ranOnMain);
    driver.Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameLoop, ManyWorkersQueueWhileFramesRun) {
    // Appending races with the frame step taking the batch; every callback runs exactly once.
    std::atomic<int> runs{0};
    static const char tag = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&runs] {
            // The callbacks all carry the same identity, yet 4 * 200 = 800 runs are expected: this
            // queue must not merge equal entries as the end-of-frame queue does.
            for (int i = 0; i < 200; ++i)
                AGame::CallOnMainThread(AGame::Callback::FromLambda({&runs, &tag}, [&runs] { ++runs; }));
        });
    }
    for (int frame = 0; frame < 20; ++frame) driver.Step();
    for (std::thread& t : workers) t.join();
    // Picks up whatever was queued after the last of the 20 frames took its batch.
    driver.Step();
    EXPECT_EQ(runs.load(), 800);
}

TEST_F(FrameLoop, PauseAndQuitReachTheirHandlersInOrder) {
    Foo* a = NewFoo("a");
    Foo* b = NewFoo("b");
    AGame::RegisterService<IFoo>(a);
    AGame::AddApplicationPauseHandler(b);
    AGame::AddApplicationQuitHandler(b);
    driver.Step();
    // Drops the update entry of a, which gets frame, pause and quit calls just by being registered
    // as a service.
    log.clear();
    driver.Pause();
    driver.Resume();
    AGame::RemoveApplicationPauseHandler(b);
    driver.Pause();
    driver.Quit();
    EXPECT_EQ(log, (EventLog{"Pause:a", "Pause:b", "Resume:a", "Resume:b", "Pause:a", "Quit:a", "Quit:b"}));
    EXPECT_FALSE(AGame::HasInstance());
}

TEST_F(FrameLoop, HandlerRemovedByAnotherBeforeItsTurnIsSkippedAndNoOtherIs) {
    Foo* a = NewFoo("a");
    Foo* b = NewFoo("b");
    Foo* c = NewFoo("c");
    for (Foo* f : {a, b, c}) AGame::AddUpdateHandler(f);
    a->onUpdate = [&] {
        // Removing the handler that is running must not shift the pass past c, and b must be
        // skipped although the pass had already begun.
        AGame::RemoveUpdateHandler(a);
        AGame::RemoveUpdateHandler(b);
    };
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:a", "Update:c"}));
}

// A plain component registered by hand does not unregister itself; once destroyed, no handler pass may
// call into it, and the registry reads it as gone.
class HandRegistered : public engine::ScriptBehaviour,
                       public IFoo,
                       public IUpdateHandler,
                       public IApplicationPauseHandler {
public:
    std::string Name() const override { return "hand"; }
    // Must be set before the first frame or pause, since the handlers use it without a null check.
    EventLog* log = nullptr;
    void HandleUpdate() override { log->push_back("Update:hand"); }
    void HandleApplicationPause(bool) override { log->push_back("Pause:hand"); }
};

TEST_F(FrameLoop, AComponentServiceDestroyedWithoutUnregisteringIsNeverCalledAgain) {
    auto* hand = engine::SceneObject::Create("Hand")->AddComponent<HandRegistered>();
    hand->log = &log;
    AGame::RegisterService<IFoo>(hand);
    Foo* other = NewFoo("other");
    AGame::AddUpdateHandler(other);
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:hand", "Update:other"}));

    engine::Object::Destroy(hand->GetSceneObject());
    driver.Step(); // destroyed (and freed) at the end of this frame
    log.clear();
    driver.Step();
    driver.Pause();
    EXPECT_EQ(log, (EventLog{"Update:other"}));
    EXPECT_EQ(AGame::Service<IFoo>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
