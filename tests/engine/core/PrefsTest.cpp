#include "engine/core/Prefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every test gets a data folder of its own and a store that has not been read yet.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
    // What a new process would see: the file on disk, nothing in memory.
    static void Restart() { Statics::ResetAll(); }
    fs::path File() const { return folder_ / "prefs.json"; }
    void WriteFile(const std::string& text) const {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::testing::TempDataFolder data_{"prefs-test"};
    const fs::path& folder_ = data_.Path();
};

TEST_F(PrefsTest, ValuesSavedInOneRunAreReadInTheNext) {
    Prefs::SetInt("TargetFPS", 30);
    Prefs::SetFloat("Volume", 0.35f);
    Prefs::SetString("Quarnis_Name", "caf\xC3\xA9 \"quoted\"");
    Prefs::SetInt("Negative", -2147483647 - 1);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("TargetFPS", -1), 30);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.35f);
    EXPECT_EQ(Prefs::GetString("Quarnis_Name"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_EQ(Prefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_TRUE(Prefs::HasKey("Volume"));
}

TEST_F(PrefsTest, UnsavedChangesAreLostLikeACrash) {
    Prefs::SetInt("Kept", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("Lost", 2);
    Prefs::SetInt("Kept", 5);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Lost"));
    EXPECT_EQ(Prefs::GetInt("Kept"), 1);
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Prefs::SetInt("Count", 7);
    Prefs::SetFloat("Ratio", 2.5f);
    Prefs::SetString("Name", "x");
    ASSERT_TRUE(Prefs::Save());
    Restart();
    struct Case { const char* key; int asInt; float asFloat; std::string asString; };
    const Case cases[] = {
        {"Count", 7, -1.0f, "d"},
        {"Ratio", -1, 2.5f, "d"},
        {"Name", -1, -1.0f, "x"},
        {"Missing", -1, -1.0f, "d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(Prefs::GetString(c.key, "d"), c.asString) << c.key;
    }
    // Writing another type replaces the entry.
    Prefs::SetString("Count", "seven");
    EXPECT_EQ(Prefs::GetInt("Count", -1), -1);
    EXPECT_EQ(Prefs::GetString("Count"), "seven");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("A", 1);
    Prefs::SetInt("B", 2);
    Prefs::DeleteKey("A");
    Prefs::DeleteKey("Never there");
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_TRUE(Prefs::HasKey("B"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("B"));
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_FALSE(Prefs::HasKey("B"));
}

TEST_F(PrefsTest, TruncatedFileIsReportedAndReplacedByAnEmptyStore) {
    Prefs::SetInt("TargetFPS", 60);
    Prefs::SetString("Long", std::string(200, 'z'));
    ASSERT_TRUE(Prefs::Save());
    const std::string whole = ReadFile();
    WriteFile(whole.substr(0, whole.size() / 2));
    Restart();
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("TargetFPS"));
    EXPECT_EQ(Prefs::GetInt("TargetFPS", -5), -5);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(File().string()));
    // The damaged file is kept aside, and the store works on.
    EXPECT_TRUE(fs::exists(folder_ / "prefs.json.damaged"));
    Prefs::SetInt("TargetFPS", 30);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("TargetFPS"), 30);
}

TEST_F(PrefsTest, FilesThatAreNotAStoreAreReported) {
    const char* texts[] = {"", "not json at all", "[1, 2, 3]", "\"text\""};
    for (const char* text : texts) {
        WriteFile(text);
        Restart();
        LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("Any")) << text;
        EXPECT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("prefs.json")) << text;
    }
}

TEST_F(PrefsTest, BadEntriesInAGoodFileAreSkippedOneByOne) {
    WriteFile(R"({"Good": {"int": 3}, "Wrong": {"int": "three"}, "Huge": {"int": 99999999999}, "Bare": 5})");
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Good"), 3);
    EXPECT_FALSE(Prefs::HasKey("Wrong"));
    EXPECT_FALSE(Prefs::HasKey("Huge"));
    EXPECT_FALSE(Prefs::HasKey("Bare"));
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(PrefsTest, FloatsBeyondTheFloatRangeAreSkipped) {
    WriteFile(R"({"Fine": {"float": 1.5}, "Huge": {"float": 1e300}, "Tiny": {"float": -1e300}})");
    LogCapture log;
    EXPECT_EQ(Prefs::GetFloat("Fine"), 1.5f);
    EXPECT_EQ(Prefs::GetFloat("Huge", 7.0f), 7.0f);
    EXPECT_FALSE(Prefs::HasKey("Tiny"));
    EXPECT_EQ(log.Entries().size(), 2u);
}

// Text that is not UTF-8 has no JSON form: the save fails as any other failed save does.
TEST_F(PrefsTest, TextWithoutAJsonFormFailsTheSaveAndKeepsTheFile) {
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile();
    Prefs::SetString("Bytes", "\xFF\xFE");
    LogCapture log;
    bool saved = true;
    EXPECT_NO_THROW(saved = Prefs::Save());
    EXPECT_FALSE(saved);
    EXPECT_EQ(Prefs::SaveCount(), 1u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(Prefs::GetString("Bytes"), "\xFF\xFE"); // still in memory
}

TEST_F(PrefsTest, SaveCountsEveryWriteAndLeavesNoTemporaryFile) {
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveCount(), 2u);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "prefs.json");
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(PrefsTest, SaveCreatesTheDataFolder) {
    const fs::path nested = folder_ / "a" / "b";
    Application::SetPersistentDataPath(nested.string());
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(nested / "prefs.json"));
}

TEST_F(PrefsTest, AFailedSaveIsReportedAndNotCounted) {
    // A file where the data folder should be: nothing can be written under it.
    const fs::path blocked = folder_ / "blocked";
    { std::ofstream(blocked) << "x"; }
    Application::SetPersistentDataPath(blocked.string());
    Prefs::SetInt("A", 1);
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(Prefs::GetInt("A"), 1);   // still in memory
}

TEST_F(PrefsTest, ASavedFileWithOldContentsSurvivesAFailedWrite) {
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile();
    // A directory squatting on the temporary name makes the write fail before the rename.
    fs::create_directory(folder_ / "prefs.json.tmp");
    Prefs::SetInt("A", 2);
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadFile(), before);
    fs::remove(folder_ / "prefs.json.tmp");
}

} // namespace
} // namespace engine
