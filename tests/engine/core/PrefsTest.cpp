/*
 * Drives the static Prefs store through a real prefs.json in a temporary folder. Setters change
 * memory only, Save writes the file, and Restart drops the memory so that the next call loads from
 * disk again. FailingFiles stands in for the file operations where a test needs a failed read or
 * rename, and LogCapture counts what the store reports. Since loading happens at the first use of
 * the store, a test that checks load messages must create its capture before that call.
 */
#include "engine/core/Prefs.h"

#include "TempDataFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsFiles.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

// Every test gets a data folder of its own and a store that has not been read yet.
class PrefsTest : public ::testing::Test {
protected:
    // The member data_ is built before SetUp runs, so the data path already points to the new
    // folder when a test first uses the store.
    void SetUp() override { Statics::ResetAll(); }
    // TearDown runs before the fixture's members are destroyed, so the store is reset while its
    // folder still exists.
    void TearDown() override { Statics::ResetAll(); }
    // What a new process would see: the file on disk, nothing in memory.
    static void Restart() { Statics::ResetAll(); }
    fs::path File() const { return folder_ / "prefs.json"; }
    // Replaces the file without the store knowing. Call it before the first use of Prefs or follow
    // it with Restart, or the store goes on answering from memory. The stream closes on return, so
    // the text is on disk by then.
    void WriteFile(const std::string& text) const {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Returns the exact bytes, so two results can be compared to prove that a file was not
    // touched. A missing file gives an empty string.
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the data folder, sorted.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        // The order of a directory walk is unspecified; sorting lets tests compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // File operations that fail on demand, installed while alive.
    struct FailingFiles : PrefsFiles {
        // Install hands back the operations used until now, and the destructor puts them back. The
        // object must therefore outlive the Prefs calls it is meant to affect.
        FailingFiles() : previous(PrefsFiles::Install(this)) {}
        ~FailingFiles() override { PrefsFiles::Install(previous); }
        // The simulated failure is Failed with a reason, for a file that does exist. The reason
        // must reach the log, where a test looks for it.
        ReadResult Read(const std::string& path, std::string& text, std::string& problem) override {
            if (!failRead) return PrefsFiles::Read(path, text, problem);
            problem = "Input/output error";
            return ReadResult::Failed;
        }
        // Both putting a saved file in place and setting a damaged file aside depend on this call,
        // so one flag serves the tests of both.
        bool Rename(const std::string& from, const std::string& to, std::string& problem) override {
            if (!failRename) return PrefsFiles::Rename(from, to, problem);
            problem = "Read-only file system";
            return false;
        }
        PrefsFiles* previous;
        // Both flags start off, so a new object behaves like the real operations. A test may
        // switch them while it is installed.
        bool failRead = false;
        bool failRename = false;
    };

    engine::testing::TempDataFolder data_{"prefs-test"};
    // A reference into data_, which must stay declared above it because members are initialised in
    // declaration order.
    const fs::path& folder_ = data_.Path();
};

// A file that opens but cannot be read (a folder) is a failure, and leaves no descriptor open.
TEST_F(PrefsTest, AFileThatCannotBeReadFailsAndLeavesNoDescriptorOpen) {
    const auto openDescriptors = [] {
        // The walk itself opens a descriptor and counts it, but it does so in both counts, so the
        // comparison still holds.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator{});
    };
    PrefsFiles files;
    const auto before = openDescriptors();
    // One descriptor lost per read would raise the count by 20.
    for (int i = 0; i < 20; ++i) {
        // Starts with old text to show that a failed read clears it and does not leave stale
        // contents behind.
        std::string text = "old";
        std::string problem;
        EXPECT_EQ(files.Read(std::filesystem::temp_directory_path().string(), text, problem),
                  PrefsFiles::ReadResult::Failed);
        EXPECT_TRUE(text.empty());
        EXPECT_FALSE(problem.empty());
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(PrefsTest, ValuesSavedInOneRunAreReadInTheNext) {
    Prefs::SetInt("TargetFPS", 30);
    Prefs::SetFloat("Volume", 0.35f);
    // The bytes C3 A9 are one UTF-8 character, and the quotes need escaping in JSON; both must
    // come back unchanged.
    Prefs::SetString("Quarnis_Name", "caf\xC3\xA9 \"quoted\"");
    // The smallest int, written as a difference because 2147483648 does not fit an int before the
    // minus sign applies.
    Prefs::SetInt("Negative", -2147483647 - 1);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("TargetFPS", -1), 30);
    // Compared exactly, not within a tolerance: the saved text must hold enough digits to give the
    // same float back.
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.35f);
    EXPECT_EQ(Prefs::GetString("Quarnis_Name"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_EQ(Prefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_TRUE(Prefs::HasKey("Volume"));
}

TEST_F(PrefsTest, UnsavedChangesAreLostLikeACrash) {
    Prefs::SetInt("Kept", 1);
    ASSERT_TRUE(Prefs::Save());
    // One new key and one changed key, both after the save: the first must vanish and the second
    // fall back from 5 to 1.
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
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Each row gives the result of the three getters for one key. Nothing is converted: the int 7
    // read as a float gives the default -1.0f, not 7.0f, and a key of another type looks just like
    // a missing one.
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
    // The old 7 is gone: a key holds one value of one type, so the int getter now gives its
    // default.
    EXPECT_EQ(Prefs::GetInt("Count", -1), -1);
    EXPECT_EQ(Prefs::GetString("Count"), "seven");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("A", 1);
    Prefs::SetInt("B", 2);
    Prefs::DeleteKey("A");
    // Deleting a key that does not exist is allowed and changes nothing.
    Prefs::DeleteKey("Never there");
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_TRUE(Prefs::HasKey("B"));
    ASSERT_TRUE(Prefs::Save());
    // DeleteAll empties the memory at once, but the file keeps B until the next Save. The check
    // after Restart proves that the empty store was written too.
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
    // Half of the text leaves the JSON object unclosed, as a write that was cut short would.
    WriteFile(whole.substr(0, whole.size() / 2));
    Restart();
    LogCapture log;
    // This first use after Restart loads the file, so the capture above must already exist.
    EXPECT_FALSE(Prefs::HasKey("TargetFPS"));
    EXPECT_EQ(Prefs::GetInt("TargetFPS", -5), -5);
    // Two calls were made but one message is expected: the damage is reported by the load, not by
    // each getter.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(File().string()));
    // The damaged file is kept aside, and the store works on.
    EXPECT_TRUE(fs::exists(folder_ / "prefs.json.damaged"));
    // The damaged file has been moved away, so a save may write a new prefs.json without losing
    // it.
    Prefs::SetInt("TargetFPS", 30);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("TargetFPS"), 30);
}

TEST_F(PrefsTest, FilesThatAreNotAStoreAreReported) {
    // Being valid JSON is not enough. The root must be an object, so an array and a string are
    // reported just like an empty file or plain words.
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
    // An entry is an object that names its type. "Wrong" has text under int, "Huge" is beyond the
    // 32-bit range and "Bare" has no type, so three entries are skipped with one message each
    // while "Good" still loads.
    WriteFile(R"({"Good": {"int": 3}, "Wrong": {"int": "three"}, "Huge": {"int": 99999999999}, "Bare": 5})");
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Good"), 3);
    EXPECT_FALSE(Prefs::HasKey("Wrong"));
    EXPECT_FALSE(Prefs::HasKey("Huge"));
    EXPECT_FALSE(Prefs::HasKey("Bare"));
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(PrefsTest, FloatsBeyondTheFloatRangeAreSkipped) {
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38. Such an entry
    // counts as absent, so the getter gives 7.0f and not infinity.
    WriteFile(R"({"Fine": {"float": 1.5}, "Huge": {"float": 1e300}, "Tiny": {"float": -1e300}})");
    LogCapture log;
    EXPECT_EQ(Prefs::GetFloat("Fine"), 1.5f);
    EXPECT_EQ(Prefs::GetFloat("Huge", 7.0f), 7.0f);
    EXPECT_FALSE(Prefs::HasKey("Tiny"));
    EXPECT_EQ(log.Entries().size(), 2u);
}

// One bad string must not stop every later save: it is kept with U+FFFD for each bad byte.
TEST_F(PrefsTest, TextThatIsNotUtf8IsSavedRepairedAndLaterChangesAreSaved) {
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    // FF and FE never occur in UTF-8, and C3 begins a two-byte character that is missing its
    // second byte. That makes three bad bytes and so three replacements.
    Prefs::SetString("Bytes", "ok\xFF\xFEok\xC3");
    // E2 82 is the start of a three-byte character. The key is repaired byte by byte as well and
    // ends in two replacement characters.
    Prefs::SetInt("Key\xE2\x82", 5);
    LogCapture log;
    ASSERT_TRUE(Prefs::Save());
    // A second change and save, made while the repaired string is in the store, shows that saving
    // still works.
    Prefs::SetInt("A", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(log.Entries().empty());
    const std::string repaired = "ok\xEF\xBF\xBD\xEF\xBF\xBDok\xEF\xBF\xBD";
    EXPECT_EQ(Prefs::GetString("Bytes"), repaired); // memory holds what the file holds
    Restart();
    EXPECT_EQ(Prefs::GetInt("A"), 2);
    EXPECT_EQ(Prefs::GetString("Bytes"), repaired);
    EXPECT_EQ(Prefs::GetInt("Key\xEF\xBF\xBD\xEF\xBF\xBD"), 5);
    EXPECT_EQ(Prefs::GetInt("Key\xE2\x82"), 5); // the same key, spelt as it was set
}

// Whole numbers from another program: at or above 2^63 they would wrap to negatives, and one beyond
// the double range would make the whole file unreadable to the JSON reader.
TEST_F(PrefsTest, NumbersBeyondEveryRangeAreSkippedEntriesAndTheRestLoads) {
    const std::string digits400(400, '9');
    // 9223372036854775808 is 2^63, and 18446744073709551615 is 2^64 - 1, which would become -1 in
    // a signed 64-bit number and then pass as a valid int. The other bad entries are beyond the
    // double range, one of them an integer of 400 digits. "Last" stands after all of them to show
    // that reading goes on to the end.
    WriteFile(R"({"Good": {"int": 3}, "TwoTo63": {"int": 9223372036854775808}, )"
              R"("Max64": {"int": 18446744073709551615}, "Big": {"float": 1e400}, "Small": {"float": -1e400}, )"
              R"("IntBig": {"int": 1e400}, "Long": {"int": )" +
              digits400 + R"(}, "Tiny": {"float": 1e-400}, "Last": {"string": "kept"}})");
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Good"), 3);
    EXPECT_EQ(Prefs::GetString("Last"), "kept");
    EXPECT_EQ(Prefs::GetFloat("Tiny", 7.0f), 0.0f); // too small reads as zero
    for (const char* key : {"TwoTo63", "Max64", "Big", "Small", "IntBig", "Long"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        // The count is taken for the full message with key and path, so each bad entry must be
        // named exactly once.
        EXPECT_EQ(log.Count("Prefs: skipped the unreadable entry \"" + std::string(key) + "\" in " + File().string()),
                  1u)
            << key;
    }
    EXPECT_EQ(log.Entries().size(), 6u);
    // Skipped entries are not a read problem: the file stays in place and no damaged copy is made.
    EXPECT_TRUE(Prefs::ReadProblem().empty());
    EXPECT_FALSE(fs::exists(folder_ / "prefs.json.damaged"));
}

TEST_F(PrefsTest, SaveCountsEveryWriteAndLeavesNoTemporaryFile) {
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    // Nothing has changed since the first save, yet this one writes and counts again, hence 2.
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
    // Neither level of this path exists yet. It is set before the first use of Prefs, so the store
    // works in the new place from the start.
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
    // The capture starts after SetInt, so the one expected message comes from Save.
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(Prefs::GetInt("A"), 1); // still in memory
}

TEST_F(PrefsTest, ASavedFileWithOldContentsSurvivesAFailedWrite) {
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile();
    FailingFiles files;
    // The first save had to go through, so renames fail only from here on. The new text gets as
    // far as a temporary file, and prefs.json keeps its old bytes because only the rename would
    // replace them.
    files.failRename = true;
    Prefs::SetInt("A", 2);
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"prefs.json"})); // its temporary file is gone
}

// The file exists but cannot be read: loading it as empty and saving would lose every entry.
TEST_F(PrefsTest, AFileThatCannotBeReadIsNeverSavedOver) {
    Prefs::SetInt("Kept", 9);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile();
    // Empties the memory, so the next call has to load and runs into the failing read.
    Restart();
    FailingFiles files;
    files.failRead = true;
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("Kept"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(File().string()));
    EXPECT_TRUE(log.Contains("Input/output error"));
    EXPECT_NE(Prefs::ReadProblem().find("could not be read"), std::string::npos);
    Prefs::SetInt("New", 1);
    // Drops the message of the load, so that the next count covers the refused save alone.
    log.Clear();
    // The store remembers that its load failed and refuses to save, since memory holds only "New"
    // and would wipe out "Kept".
    EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    EXPECT_EQ(ReadFile(), before);
    // Once it reads again, nothing was lost.
    files.failRead = false;
    // Forces a fresh load, now that reads work. "Kept" is still 9 and saving is allowed again.
    Restart();
    EXPECT_EQ(Prefs::GetInt("Kept"), 9);
    EXPECT_TRUE(Prefs::Save());
}

// A real read failure that holds for root too: a folder where the file should be.
TEST_F(PrefsTest, AFolderInPlaceOfTheFileIsNeitherReadNorReplaced) {
    fs::create_directory(File());
    { std::ofstream(File() / "inside") << "x"; }
    LogCapture log;
    Prefs::SetInt("A", 1);
    EXPECT_FALSE(Prefs::ReadProblem().empty());
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(fs::is_directory(File()));
    // The folder was not set aside like a damaged file either: its contents are still under the
    // same name.
    EXPECT_TRUE(fs::exists(File() / "inside"));
    EXPECT_EQ(log.Entries().size(), 2u); // the load and the refused save
}

TEST_F(PrefsTest, AFileWithoutReadPermissionIsNeverSavedOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file; the seam test covers this case";
    Prefs::SetInt("Kept", 9);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile();
    // This blocks reading the file but not replacing it, because a rename needs write permission
    // on the folder only. The refusal must therefore come from the store.
    fs::permissions(File(), fs::perms::none);
    Restart();
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("Kept"));
    EXPECT_TRUE(log.Contains("Permission denied"));
    EXPECT_FALSE(Prefs::Save());
    // The permission has to be given back before ReadFile can compare the contents.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(PrefsTest, ADamagedFileThatCannotBeSetAsideIsNeverSavedOver) {
    WriteFile("{\"A\": {\"int\": 1}, damaged");
    FailingFiles files;
    files.failRename = true;
    LogCapture log;
    // The setter loads first: the text does not parse, and the failing rename keeps it from being
    // moved away.
    Prefs::SetInt("B", 2);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("could not be set aside"));
    EXPECT_TRUE(log.Contains(File().string()));
    EXPECT_FALSE(Prefs::ReadProblem().empty());
    EXPECT_FALSE(Prefs::Save());
    // Asked twice because the refusal must last; a first failed save must not clear the way for a
    // second.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadFile(), "{\"A\": {\"int\": 1}, damaged");
    // With the rename working again, the next run sets it aside and saves.
    files.failRename = false;
    Restart();
    Prefs::SetInt("B", 2);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(folder_ / "prefs.json.damaged"));
}

TEST_F(PrefsTest, SetAsideCopiesAreNumberedAndNeverReplaceEachOther) {
    const std::string damaged[] = {"first damaged", "second damaged", "third damaged"};
    for (const std::string& text : damaged) {
        WriteFile(text);
        Restart();
        LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("A"));
        // An empty store may be saved once the damaged text is out of the way. It creates a new
        // prefs.json, which the next round overwrites with other damaged text.
        EXPECT_TRUE(Prefs::Save());
    }
    const auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    // The first copy has no number and later ones count from 2, so the oldest damaged text keeps
    // its name.
    EXPECT_EQ(read(folder_ / "prefs.json.damaged"), damaged[0]);
    EXPECT_EQ(read(folder_ / "prefs.json.damaged.2"), damaged[1]);
    EXPECT_EQ(read(folder_ / "prefs.json.damaged.3"), damaged[2]);
}

// A killed save leaves its temporary file: the next load removes it, but never the file of a save
// that may be running in another process.
TEST_F(PrefsTest, TemporaryFilesOfProcessesThatAreGoneAreRemovedAtLoad) {
    const std::string dead = "prefs.json.tmp.999999999.1"; // beyond any process id the system gives
    // A leftover under this process's own id is removed as well, whatever its last number is.
    const std::string own = "prefs.json.tmp." + std::to_string(::getpid()) + ".7";
    const std::string live = "prefs.json.tmp.1.3"; // process 1 always runs
    const std::string other = "prefs.json.tmp.notanid";
    // Each stream is a temporary that closes at the end of the statement, so all four files are
    // complete before the load.
    for (const std::string& name : {dead, own, live, other}) std::ofstream(folder_ / name) << "{";
    EXPECT_FALSE(Prefs::HasKey("A"));
    // The name without a process id stays, since nothing tells whether its owner is gone. No
    // prefs.json appears, because loading a missing file does not create one.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{live, other}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
