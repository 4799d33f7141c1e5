#include "persistence/storage/LoadingUtility.h"
#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Storage = JsonFileStorage<CounterSave>;
using LoadingUtilityTest = StorageTest;

TEST_F(LoadingUtilityTest, LoadsOneAfterAnotherAndWritesTheDefaultsOfAMissingFile) {
    {
        Storage existing("existing", "key", false);
        existing.Data()->count = 3;
        existing.Save();
    }
    ClearWrites();
    Storage missing("missing", "key", false);
    Storage existing("existing", "key", false);
    std::mutex mutex;
    std::vector<std::string> finished;
    std::promise<void> allDone;
    auto onFinished = [&](ADataStorage* storage) {
        std::lock_guard lock(mutex);
        finished.push_back(storage->SaveID());
        if (finished.size() == 2) allDone.set_value();
    };
    LoadingUtility::Load(&missing, LoadingUtility::FinishedCallback::FromLambda(onFinished));
    LoadingUtility::Load(&existing, LoadingUtility::FinishedCallback::FromLambda(onFinished));
    allDone.get_future().get();
    missing.Dispose();
    existing.Dispose();
    EXPECT_EQ(finished, (std::vector<std::string>{"missing", "existing"}));
    // The missing file got its defaults before its callback; the existing one was only read.
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"missing.dat"}));
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 0);
    EXPECT_EQ(Storage("missing", "key").Data()->name, "default");
}

TEST_F(LoadingUtilityTest, ActionsWaitWhileAnOperationRunsAndARefusedLoadMovesTheQueueOn) {
    std::vector<int> ran;
    LoadingUtility::StartOrEnqueueAction(LoadingUtility::Action::FromLambda([&] { ran.push_back(1); }));
    EXPECT_EQ(ran, (std::vector<int>{1})); // nothing ran: at once

    // Writes of "busy.dat" and of "fresh.dat" wait for their own gates.
    std::promise<void> releaseBusy, releaseFresh;
    std::shared_future<void> busyGate = releaseBusy.get_future().share();
    std::shared_future<void> freshGate = releaseFresh.get_future().share();
    AtomicFileWriter::SetStepHook([busyGate, freshGate](AtomicWriteStep step, const std::string& path) {
        if (step != AtomicWriteStep::TemporaryOpened) return;
        if (path.ends_with("busy.dat")) busyGate.wait();
        if (path.ends_with("fresh.dat")) freshGate.wait();
    });
    Storage busy("busy", "key", false);
    Storage fresh("fresh", "key", false);
    ASSERT_TRUE(busy.SaveAsync({}));
    LoadingUtility::Load(&fresh); // no file: its defaults are being written, counted as running
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 1);

    std::promise<void> afterBusy;
    LoadingUtility::Load(&busy, LoadingUtility::FinishedCallback::FromLambda([&](ADataStorage*) { ran.push_back(2); }));
    LoadingUtility::StartOrEnqueueAction(LoadingUtility::Action::FromLambda([&] {
        ran.push_back(3);
        afterBusy.set_value();
    }));
    EXPECT_EQ(ran, (std::vector<int>{1}));
    releaseFresh.set_value();
    // The queued load of busy is refused (its own save still runs); the queue goes on to the next action.
    afterBusy.get_future().get();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    releaseBusy.set_value();
    busy.Dispose();
    fresh.Dispose();
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
