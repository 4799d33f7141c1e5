// Saves written on the writing thread: the caller does not wait for the disk, the writes land in the
// order they were handed over, a reader finds the last of them, and a failed write is reported once, by
// the next call on the main thread, without costing that call's own write.

#include "persistence/storage/BackgroundWriter.h"
#include "persistence/storage/ADataStorage.h"
#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/DataStorageUtils.h"
#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Holds the writing thread at the start of its next write until Release.
class Gate {
public:
    void Hold() {
        std::unique_lock lock(_mutex);
        _open.wait(lock, [this] { return _released; });
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _open.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _open;
    bool _released = false;
};

class BackgroundWrites : public StorageTest {
protected:
    BackgroundWrites() { BackgroundWriter::SetEnabled(true); }
    ~BackgroundWrites() override {
        gate->Release();
        BackgroundWriter::SetEnabled(false);
        try {
            BackgroundWriter::Flush();
        } catch (...) {
        }
    }
    // Every write waits at the gate once it has opened its temporary file; the fixture's log still counts.
    void CloseGate() {
        AtomicFileWriter::SetStepHook(
            [gate = gate, log = AtomicFileWriter::SetStepHook({})](AtomicWriteStep step, const std::string& path) {
                if (step == AtomicWriteStep::TemporaryOpened) gate->Hold();
                if (log) log(step, path);
            });
    }
    // A write that fails at once, queued behind a held one, so that the call handing it over returns
    // before it fails; then done.
    void FailAWrite() {
        CloseGate();
        BackgroundWriter::Replace(PathOf("held.dat"), "h");
        BackgroundWriter::Replace(PathOf("no-such-folder/lost.dat"), "1");
        gate->Release();
        BackgroundWriter::Wait();
    }
    std::string Read(const std::string& name) const {
        return DataStorageUtils::ReadAllBytes(PathOf(name)).value_or("(none)");
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

TEST_F(BackgroundWrites, TheCallerDoesNotWaitAndAReaderFindsTheLastWrite) {
    CloseGate();
    BackgroundWriter::Replace(PathOf("a.dat"), "1");
    BackgroundWriter::Replace(PathOf("b.dat"), "x");
    BackgroundWriter::Replace(PathOf("a.dat"), "2");
    // Handed over while the first write is held: none is on the disk yet.
    EXPECT_FALSE(Exists("a.dat"));
    EXPECT_FALSE(Exists("b.dat"));
    gate->Release();
    EXPECT_EQ(Read("a.dat"), "2");
    EXPECT_EQ(Read("b.dat"), "x");
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"a.dat", "b.dat", "a.dat"}));
}

TEST_F(BackgroundWrites, AStorageReloadedAfterItsSavesFindsTheLast) {
    using Storage = JsonFileStorage<CounterSave>;
    CloseGate();
    {
        Storage storage("appdata", "appkey", false);
        for (int count = 1; count <= 3; ++count) {
            storage.Data()->count = count;
            storage.Save();
        }
        EXPECT_FALSE(Exists("appdata.dat"));
        gate->Release();
    }
    Storage reloaded("appdata", "appkey");
    EXPECT_TRUE(reloaded.FileDecrypted());
    EXPECT_EQ(reloaded.Data()->count, 3);
    EXPECT_EQ(Writes("appdata.dat"), 3);
}

TEST_F(BackgroundWrites, AFailedWriteIsReportedOnceByTheNextCallWhichStillWrites) {
    WriteBytes("kept.dat", "old");
    FailAWrite();
    try {
        BackgroundWriter::Replace(PathOf("kept.dat"), "new");
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("lost.dat"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Read("kept.dat"), "new");
    EXPECT_NO_THROW(BackgroundWriter::Flush());
    EXPECT_NO_THROW(BackgroundWriter::Replace(PathOf("kept.dat"), "newer"));
    EXPECT_EQ(Read("kept.dat"), "newer");
}

TEST_F(BackgroundWrites, FlushWaitsAndReportsAFailureLeftWhenSwitchedOff) {
    WriteBytes("kept.dat", "old");
    CloseGate();
    BackgroundWriter::Replace(PathOf("kept.dat"), "new");
    BackgroundWriter::Replace(PathOf("no-such-folder/lost.dat"), "1");
    gate->Release();
    // Switching off writes what was handed over; its failure waits for Flush.
    BackgroundWriter::SetEnabled(false);
    EXPECT_EQ(ReadBytes("kept.dat"), "new");
    EXPECT_THROW(BackgroundWriter::Flush(), std::system_error);
    EXPECT_NO_THROW(BackgroundWriter::Flush());
}

TEST_F(BackgroundWrites, SwitchedOffAWriteIsDoneAtOnceAndFailsItself) {
    BackgroundWriter::SetEnabled(false);
    EXPECT_FALSE(BackgroundWriter::Enabled());
    BackgroundWriter::Replace(PathOf("a.dat"), "1");
    EXPECT_EQ(ReadBytes("a.dat"), "1");
    EXPECT_THROW(BackgroundWriter::Replace(PathOf("no-such-folder/lost.dat"), "1"), std::system_error);
    EXPECT_NO_THROW(BackgroundWriter::Flush());
}

// The writes' own steps may wait for the writes (a hook that reads a save): on the writing thread that
// returns at once instead of waiting for itself.
TEST_F(BackgroundWrites, WaitingOnTheWritingThreadReturnsAtOnce) {
    int waited = 0;
    AtomicFileWriter::SetStepHook([&waited](AtomicWriteStep step, const std::string&) {
        if (step != AtomicWriteStep::Written) return;
        BackgroundWriter::Wait();
        ++waited;
    });
    BackgroundWriter::Replace(PathOf("a.dat"), "1");
    BackgroundWriter::Flush();
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(ReadBytes("a.dat"), "1");
}

// The same while switching off waits for the thread: it is still the writer until it has ended.
TEST_F(BackgroundWrites, WaitingOnTheWritingThreadWhileSwitchingOffReturnsAtOnce) {
    int waited = 0;
    AtomicFileWriter::SetStepHook([&waited](AtomicWriteStep step, const std::string&) {
        // Held until the switch-off has begun, so that the wait below comes during it.
        if (step == AtomicWriteStep::TemporaryOpened)
            while (BackgroundWriter::Enabled()) std::this_thread::yield();
        if (step != AtomicWriteStep::Written) return;
        BackgroundWriter::Wait();
        ++waited;
    });
    BackgroundWriter::Replace(PathOf("a.dat"), "1");
    BackgroundWriter::SetEnabled(false);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(ReadBytes("a.dat"), "1");
}

// A reset world is a fresh process: a failure of the last one is not reported in the next.
TEST_F(BackgroundWrites, AResetWorldForgetsAnUnreportedFailure) {
    FailAWrite();
    engine::Statics::ResetAll();
    EXPECT_NO_THROW(BackgroundWriter::Flush());
}

// The calls that look at the save folder wait for the writes handed over. The first write is held
// until just before each call, so that without the wait the call would most likely come first.
TEST_F(BackgroundWrites, TheFolderIsLookedAtOnlyAfterTheWritesHandedOver) {
    using Storage = JsonFileStorage<CounterSave>;
    Storage storage("appdata", "appkey", false);
    const auto handOverHeld = [&] {
        gate = std::make_shared<Gate>();
        CloseGate();
        storage.Data()->count += 1;
        storage.Save();
    };
    handOverHeld();
    gate->Release();
    EXPECT_TRUE(ADataStorage::Exists("appdata", "dat"));

    // A file of its own, not yet on the disk.
    gate = std::make_shared<Gate>();
    CloseGate();
    BackgroundWriter::Replace(PathOf("listed.dat"), "l");
    gate->Release();
    const std::optional<std::vector<std::string>> names = DataStorageUtils::GetAvailableFiles(folder.string());
    ASSERT_TRUE(names.has_value());
    EXPECT_NE(std::find(names->begin(), names->end(), "listed.dat"), names->end());

    // A delete after a save: the save does not come back afterwards.
    handOverHeld();
    gate->Release();
    storage.DeleteData();
    BackgroundWriter::Wait();
    EXPECT_FALSE(Exists("appdata.dat"));
}

// A reset world waits for the writes of the last one: a failure among them is not reported later.
TEST_F(BackgroundWrites, AResetWorldWaitsForTheWritesBeforeItForgetsTheirFailure) {
    CloseGate();
    BackgroundWriter::Replace(PathOf("held.dat"), "h");
    BackgroundWriter::Replace(PathOf("no-such-folder/lost.dat"), "1");
    gate->Release();
    engine::Statics::ResetAll();
    BackgroundWriter::Wait();
    EXPECT_NO_THROW(BackgroundWriter::Flush());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
