// A save, and the backup copy of an unreadable file, interrupted after each step of the write in turn,
// as a crash would leave them: the storage then loads the old object or the new one, never anything
// else, and a leftover temporary file is never read.

#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Storage = JsonFileStorage<CounterSave>;

struct Crash {};

const AtomicWriteStep kSteps[] = {AtomicWriteStep::TemporaryOpened, AtomicWriteStep::Written,
                                  AtomicWriteStep::Flushed,         AtomicWriteStep::Closed,
                                  AtomicWriteStep::Published,       AtomicWriteStep::FolderSynced};

class CrashSafeWrite : public StorageTest, public ::testing::WithParamInterface<AtomicWriteStep> {
protected:
    // Every later write of that file stops after the step.
    void CrashWritesOf(const std::string& name, AtomicWriteStep at) {
        AtomicFileWriter::SetStepHook([name, at](AtomicWriteStep step, const std::string& path) {
            if (step == at && std::filesystem::path(path).filename() == name) throw Crash{};
        });
    }
    void NoMoreCrashes() { AtomicFileWriter::SetStepHook({}); }
    static bool Published(AtomicWriteStep step) {
        return step == AtomicWriteStep::Published || step == AtomicWriteStep::FolderSynced;
    }
};

TEST_P(CrashSafeWrite, AnInterruptedSaveLeavesTheOldObjectOrTheNewOne) {
    {
        Storage storage("appdata", "appkey", false);
        storage.Data()->count = 1;
        storage.Save();
        CrashWritesOf("appdata.dat", GetParam());
        storage.Data()->count = 2;
        EXPECT_THROW(storage.Save(), Crash);
        NoMoreCrashes();
    }
    Storage reloaded("appdata", "appkey");
    EXPECT_TRUE(reloaded.FileDecrypted());
    EXPECT_EQ(reloaded.Data()->count, Published(GetParam()) ? 2 : 1);
    EXPECT_FALSE(Exists("appdata.bkp"));
    // The next save goes through whatever the crash left behind.
    reloaded.Data()->count = 3;
    reloaded.Save();
    EXPECT_FALSE(Exists("appdata.dat.tmp"));
    EXPECT_EQ(Storage("appdata", "appkey").Data()->count, 3);
}

TEST_P(CrashSafeWrite, AnInterruptedFirstSaveLeavesNoFileOrTheNewOne) {
    {
        Storage storage("appdata", "appkey", false);
        storage.Data()->count = 2;
        CrashWritesOf("appdata.dat", GetParam());
        EXPECT_THROW(storage.Save(), Crash);
        NoMoreCrashes();
    }
    Storage reloaded("appdata", "appkey");
    EXPECT_EQ(reloaded.SaveFileExists(), Published(GetParam()));
    EXPECT_EQ(reloaded.Data()->count, Published(GetParam()) ? 2 : 0);
    EXPECT_FALSE(Exists("appdata.bkp"));
}

TEST_P(CrashSafeWrite, AnInterruptedBackupIsMadeWholeByTheNextLoad) {
    const std::string foreign = "bm90IHRoaXMgZGV2aWNl";
    WriteBytes("appdata.dat", foreign);
    CrashWritesOf("appdata.bkp", GetParam());
    EXPECT_THROW(Storage("appdata", "appkey"), Crash);
    NoMoreCrashes();
    EXPECT_EQ(ReadBytes("appdata.dat"), foreign);
    if (Exists("appdata.bkp")) {
        EXPECT_EQ(ReadBytes("appdata.bkp"), foreign);
    }

    Storage reloaded("appdata", "appkey");
    EXPECT_FALSE(reloaded.FileDecrypted());
    EXPECT_EQ(reloaded.Data()->name, "default");
    EXPECT_EQ(ReadBytes("appdata.bkp"), foreign);
    EXPECT_FALSE(Exists("appdata.bkp.tmp"));
}

std::string StepName(const ::testing::TestParamInfo<AtomicWriteStep>& info) {
    static const char* const names[] = {"TemporaryOpened", "Written", "Flushed", "Closed", "Published", "FolderSynced"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CrashSafeWrite, ::testing::ValuesIn(kSteps), StepName);

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
