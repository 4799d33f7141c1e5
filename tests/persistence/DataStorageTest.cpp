#include "persistence/storage/DataStorageUtils.h"
#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Storage = JsonFileStorage<CounterSave>;
using DataStorage = StorageTest;

TEST_F(DataStorage, AMissingFileGivesDefaultsAndCreatesNoFile) {
    Storage storage("appdata", "appkey");
    EXPECT_FALSE(storage.SaveFileExists());
    EXPECT_FALSE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->name, "default");
    EXPECT_FALSE(Exists("appdata.dat"));
    EXPECT_FALSE(Exists("appdata.bkp"));
    EXPECT_EQ(storage.FilePath(), PathOf("appdata.dat"));
}

TEST_F(DataStorage, AnEmptyFileIsPlainTextNoDecryptionNoBackup) {
    WriteBytes("appdata.dat", "");
    Storage storage("appdata", "appkey");
    EXPECT_TRUE(storage.SaveFileExists());
    EXPECT_FALSE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->name, "default");
    EXPECT_FALSE(Exists("appdata.bkp"));
}

TEST_F(DataStorage, AnUndecryptableFileIsBackedUpOnceWithItsBytesAndDefaultsLoad) {
    const std::string foreign = "\xEF\xBB\xBFnot the container of this device==";
    WriteBytes("appdata.dat", foreign);
    {
        engine::LogCapture capture;
        Storage storage("appdata", "appkey");
        EXPECT_TRUE(storage.SaveFileExists());
        EXPECT_FALSE(storage.FileDecrypted());
        EXPECT_EQ(storage.Data()->name, "default");
        EXPECT_TRUE(capture.Contains("appdata"));
        EXPECT_FALSE(capture.Contains(kDeviceId));
    }
    EXPECT_EQ(ReadBytes("appdata.bkp"), foreign);
    EXPECT_EQ(ReadBytes("appdata.dat"), foreign); // stays until the next save
    // A second unreadable state does not replace the first one's backup.
    WriteBytes("appdata.dat", "c2Vjb25k");
    Storage again("appdata", "appkey");
    EXPECT_FALSE(again.FileDecrypted());
    EXPECT_EQ(ReadBytes("appdata.bkp"), foreign);
}

TEST_F(DataStorage, ASecondDamageIsKeptUnderANewNameThatTheLogNames) {
    const std::string first = "Zmlyc3QgZGFtYWdl";
    const std::string second = "c2Vjb25kIGRhbWFnZQ==";
    WriteBytes("appdata.dat", first);
    { Storage storage("appdata", "appkey"); }
    WriteBytes("appdata.dat", second);
    {
        engine::LogCapture capture;
        Storage storage("appdata", "appkey");
        EXPECT_FALSE(storage.FileDecrypted());
        EXPECT_TRUE(capture.Contains("kept as appdata.2.bkp"));
        storage.Save(); // the damaged file itself is written over now
    }
    EXPECT_EQ(ReadBytes("appdata.bkp"), first);
    EXPECT_EQ(ReadBytes("appdata.2.bkp"), second);
    // The same damage found again is not copied a second time, and the log names the copy there.
    WriteBytes("appdata.dat", first);
    engine::LogCapture capture;
    Storage storage("appdata", "appkey");
    EXPECT_TRUE(capture.Contains("kept as appdata.bkp"));
    EXPECT_FALSE(Exists("appdata.3.bkp"));
}

TEST_F(DataStorage, AFileOfAnotherKeyWordDoesNotDecrypt) {
    {
        Storage writer("appdata", "otherword", false);
        writer.Data()->count = 5;
        writer.Save();
    }
    const std::string written = ReadBytes("appdata.dat");
    Storage storage("appdata", "appkey");
    EXPECT_FALSE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->count, 0);
    EXPECT_EQ(ReadBytes("appdata.bkp"), written);
}

TEST_F(DataStorage, AStorageWithoutKeyWordWritesAndReadsPlainText) {
    {
        Storage storage("plain", "", false);
        storage.Data()->count = 9;
        storage.Save();
        EXPECT_FALSE(storage.Locked());
    }
    EXPECT_EQ(ReadBytes("plain.dat"), "{\"_count\":9,\"_name\":\"default\",\"_list\":[1,2]}");
    WriteBytes("plain.dat", "\xEF\xBB\xBF{\"_count\":11}");
    Storage storage("plain", "");
    EXPECT_EQ(storage.Data()->count, 11);
    EXPECT_EQ(storage.Data()->name, "default");
}

TEST_F(DataStorage, AnEncryptedEmptyPayloadIsASuccessThatReadsNothing) {
    Storage writer("appdata", "appkey", false);
    WriteBytes("appdata.dat", writer.Encrypt(""));
    Storage storage("appdata", "appkey");
    EXPECT_TRUE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->name, "default");
    EXPECT_FALSE(Exists("appdata.bkp"));
}

TEST_F(DataStorage, DirectLoadPreloadAndDelete) {
    Storage storage("appdata", "appkey", false);
    storage.Data()->name = "hero";
    storage.Save();
    std::string text;
    ASSERT_TRUE(storage.DirectLoad(text));
    EXPECT_EQ(text, "{\"_count\":0,\"_name\":\"hero\",\"_list\":[1,2]}");
    EXPECT_EQ(storage.PreloadStringValue("_name"), "hero");
    EXPECT_EQ(storage.PreloadStringValue("_count"), std::nullopt);
    EXPECT_TRUE(storage.SaveFileExists());

    storage.Data()->name = "changed";
    storage.DeleteData();
    EXPECT_FALSE(storage.SaveFileExists());
    EXPECT_FALSE(Exists("appdata.dat"));
    EXPECT_EQ(storage.Data()->name, "default");
    EXPECT_FALSE(storage.DirectLoad(text));
    EXPECT_EQ(storage.PreloadStringValue("_name"), std::nullopt);
}

TEST_F(DataStorage, FileListsAndPaths) {
    EXPECT_EQ(DataStorageUtils::GetAvailableFiles(PathOf("missing")), std::nullopt);
    std::filesystem::create_directories(folder / "empty");
    EXPECT_EQ(DataStorageUtils::GetAvailableFiles(PathOf("empty")), std::vector<std::string>{});
    DataStorageUtils::SaveData("/empty/b.txt", false, "b");
    DataStorageUtils::SaveData(PathOf("empty/a.txt"), true,
                               "\xEF\xBB\xBF"
                               "a");
    EXPECT_EQ(DataStorageUtils::GetAvailableSaveFiles("/empty"), (std::vector<std::string>{"a.txt", "b.txt"}));
    std::string text;
    ASSERT_TRUE(DataStorageUtils::LoadData("/empty/a.txt", false, text));
    EXPECT_EQ(text, "a");
    EXPECT_FALSE(DataStorageUtils::LoadData("/empty/none.txt", false, text));
    EXPECT_EQ(DataStorageUtils::GetFilePath("x.dat", "/sub"), folder.string() + "/sub/x.dat");
    EXPECT_EQ(ADataStorage::BackupPath("/data/appdata.dat"), "/data/appdata.bkp");
}

TEST_F(DataStorage, ReadDataDecryptsWithTheDeviceAndKey) {
    {
        Storage storage("appdata", "appkey", false);
        storage.Save();
    }
    std::string text;
    ASSERT_TRUE(DataStorageUtils::ReadData(PathOf("appdata.dat"), kDeviceId, "appkey", text));
    EXPECT_EQ(text, "{\"_count\":0,\"_name\":\"default\",\"_list\":[1,2]}");
    EXPECT_FALSE(DataStorageUtils::ReadData(PathOf("appdata.dat"), "another device", "appkey", text));
    EXPECT_THROW(DataStorageUtils::ReadData(PathOf("appdata.dat"), "another device", "appkey", text, false),
                 std::runtime_error);
}

// One damaged file must not cost every save: the store written under the identifier still reads after
// the identifier's file is damaged, through its kept copy.
TEST_F(DataStorage, AStoreStillDecryptsAfterTheDeviceIdentifiersFileIsDamaged) {
    {
        Storage storage("appdata", "appkey", false);
        storage.Data()->name = "kept";
        storage.Save();
    }
    WriteBytes("device-id", "");
    engine::Application::SetPersistentDataPath(folder.string()); // the next run reads the folder again
    engine::LogCapture capture;
    Storage storage("appdata", "appkey");
    EXPECT_TRUE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->name, "kept");
    EXPECT_FALSE(Exists("appdata.bkp"));
    EXPECT_EQ(ReadBytes("device-id"), std::string(kDeviceId) + "\n");
}

TEST_F(DataStorage, ASaveIdThatIsNotAFileNameIsRefused) {
    for (const char* id : {"", "..", "../appdata", "sub/appdata", "a\\b"}) {
        EXPECT_THROW(Storage(id, "appkey"), std::invalid_argument) << id;
    }
}

TEST_F(DataStorage, AnUnreadableFileIsAnErrorNamingIt) {
    std::filesystem::create_directories(folder / "appdata.dat"); // a folder where the file should be
    try {
        Storage storage("appdata", "appkey");
        FAIL() << "a load that cannot read the file must fail";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("appdata.dat"), std::string::npos) << error.what();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
