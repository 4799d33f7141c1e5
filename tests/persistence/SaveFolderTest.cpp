// Two writers of one save file, and two game processes on one data folder: every write has a temporary
// file of its own, and a second process on a folder that another one holds writes nothing to it until
// the holder is gone.

#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/JsonFileStorage.h"
#include "persistence/storage/SaveFolderLock.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Storage = JsonFileStorage<CounterSave>;
using SaveFolder = StorageTest;

// A forked process that takes the folder's lock, says so on a pipe and waits to be killed.
class LockHolder {
public:
    explicit LockHolder(const std::string& folder) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            // A fresh process: what the parent holds is forgotten, and its lock is the parent's.
            engine::Statics::ResetAll();
            const char answer = SaveFolderLock::MayWrite(folder) ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        if (::read(ready[0], &_answer, 1) != 1) _answer = '?';
        ::close(ready[0]);
    }
    ~LockHolder() { Kill(); }
    pid_t Pid() const { return _pid; }
    bool TookTheLock() const { return _answer == 'y'; }
    // As a crash would end it: the lock file stays behind.
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    char _answer = '?';
};

TEST_F(SaveFolder, TwoWritesOfOneFileAtOnceBothSucceed) {
    // The second write runs to its end while the first has written its temporary file, as a second
    // process saving the same storage would.
    bool nested = false;
    AtomicFileWriter::SetStepHook([&](AtomicWriteStep step, const std::string& path) {
        if (step != AtomicWriteStep::Written || nested) return;
        nested = true;
        AtomicFileWriter::Replace(path, "second");
    });
    EXPECT_NO_THROW(AtomicFileWriter::Replace(PathOf("appdata.dat"), "first"));
    AtomicFileWriter::SetStepHook({});
    EXPECT_TRUE(nested);
    EXPECT_EQ(ReadBytes("appdata.dat"), "first");
    EXPECT_NE(AtomicFileWriter::TemporaryPath(PathOf("appdata.dat")),
              AtomicFileWriter::TemporaryPath(PathOf("appdata.dat")));
}

TEST_F(SaveFolder, ALoadRemovesTheTemporaryFilesOfEndedProcessesOnly) {
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string deadFile = "appdata.dat.tmp." + std::to_string(ended) + ".1";
    const std::string liveFile = "appdata.dat.tmp." + std::to_string(::getppid()) + ".1";
    WriteBytes(deadFile, "half a save");
    WriteBytes(liveFile, "a save in progress");
    WriteBytes("appdata.dat.tmp.notanumber", "not ours");
    Storage storage("appdata", "appkey");
    EXPECT_FALSE(Exists(deadFile));
    EXPECT_TRUE(Exists(liveFile));
    EXPECT_TRUE(Exists("appdata.dat.tmp.notanumber"));
}

TEST_F(SaveFolder, ASecondProcessOnAHeldFolderSaysSoAndWritesNothing) {
    LockHolder holder(folder.string());
    ASSERT_TRUE(holder.TookTheLock());
    WriteBytes("appdata.dat", "bm90IHRoaXMgZGV2aWNl"); // damaged: a writer would back it up and save over it
    {
        engine::LogCapture capture;
        Storage storage("appdata", "appkey");
        storage.Data()->count = 7;
        storage.Save();
        storage.DeleteData();
        EXPECT_TRUE(capture.Contains("is held by another running game (process " + std::to_string(holder.Pid()) + ")"));
    }
    EXPECT_EQ(ReadBytes("appdata.dat"), "bm90IHRoaXMgZGV2aWNl");
    EXPECT_FALSE(Exists("appdata.bkp"));
    EXPECT_EQ(Writes("appdata.dat"), 0);

    // The holder is killed; its lock file stays, but a game started afterwards writes.
    holder.Kill();
    EXPECT_TRUE(Exists(".lock"));
    engine::Statics::ResetAll();
    engine::Application::SetPersistentDataPath(folder.string());
    Storage storage("appdata", "appkey");
    storage.Data()->count = 8;
    storage.Save();
    EXPECT_EQ(Storage("appdata", "appkey").Data()->count, 8);
    EXPECT_TRUE(Exists("appdata.bkp"));
}

TEST_F(SaveFolder, OneProcessHoldsItsFolderForItsWholeLife) {
    ASSERT_TRUE(SaveFolderLock::MayWrite(folder.string()));
    EXPECT_TRUE(SaveFolderLock::MayWrite(folder.string() + "/"));
    LockHolder second(folder.string());
    EXPECT_FALSE(second.TookTheLock());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
