/*
 * Tests the file and path helpers against real files in a temporary folder that each test gets for
 * itself. The lock check hands back an error code or nothing, and the log capture shows which
 * failures also produce a message. Saving and loading are checked on raw bytes, so that encoding
 * marks and leftover files would be noticed. The path cases work on text, with the assets root
 * replaced for the time of the test.
 */
#include "core/extensions/FileHelper.h"
#include "core/extensions/PathUtility.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/TempPath.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

// Gives each test a fresh folder and puts the global state back afterwards. The members are
// initialised before the constructor body runs, so savedRoot holds the assets root as it was
// before the world reset.
class FileHelpersTest : public ::testing::Test {
protected:
    FileHelpersTest() { engine::World::Reset(); }
    ~FileHelpersTest() override {
        engine::Resources::SetAssetsRoot(savedRoot);
        // The overload with an error code does not report failures by throwing, which matters
        // because an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        engine::World::Reset();
    }
    static void Write(const fs::path& file, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are on disk when
        // Write returns. Existing content is replaced.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        // Copies the bytes unchanged, marks included. A file that is missing or empty gives an
        // empty string.
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder = engine::testing::MakeUniqueTempFolder("quarnis-file-helpers");
    fs::path savedRoot = engine::Resources::AssetsRoot();
};

TEST_F(FileHelpersTest, AMissingFileLogsNotFoundAndAMissingFolderSaysNothing) {
    engine::LogCapture log;
    const std::string missing = (folder / "missing.txt").string();
    // An empty result means the file could be opened and locked; a value carries the reason why
    // not.
    const std::optional<std::error_code> error = FileHelper::IsFileLocked(missing);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(log.Count("File not found! Filepath: " + missing), 1u);

    log.Clear();
    // The error is still returned when the folder is missing; the difference from a missing file
    // is the silent log.
    EXPECT_TRUE(FileHelper::IsFileLocked((folder / "no-folder" / "file.txt").string()).has_value());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FileHelpersTest, AFileLockedByAnotherHandleGivesTheSharingErrorSilently) {
    const fs::path file = folder / "held.txt";
    Write(file, "held");
    EXPECT_FALSE(FileHelper::IsFileLocked(file.string()).has_value());

    const int holder = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // This kind of lock belongs to the open file, not to the process, so a second open of the same
    // path conflicts even within this test.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    engine::LogCapture log;
    const std::optional<std::error_code> error = FileHelper::IsFileLocked(file.string());
    ::close(holder);
    // The holder was closed before the first check that can leave the test, so a failure here
    // leaks neither the descriptor nor the lock.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->value(), EWOULDBLOCK);
    EXPECT_TRUE(log.Entries().empty());
    // Closing the only descriptor released the lock, and the same file counts as free again.
    EXPECT_FALSE(FileHelper::IsFileLocked(file.string()).has_value());
}

TEST_F(FileHelpersTest, AnUnreadableFileLogsUnauthorizedAccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const fs::path file = folder / "secret.txt";
    Write(file, "secret");
    // With every permission bit removed the open itself fails, before any lock is tried.
    fs::permissions(file, fs::perms::none);
    engine::LogCapture log;
    const std::optional<std::error_code> error = FileHelper::IsFileLocked(file.string());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, std::errc::permission_denied);
    EXPECT_EQ(log.Count("Unauthorized file access!"), 1u);
}

TEST_F(FileHelpersTest, SaveDataMakesMissingFoldersAndWritesUtf8WithoutAMark) {
    const fs::path file = folder / "a" / "b" / "data.json";
    FileHelper::SaveData(file.string(), "Grüße");
    // Compared byte for byte, so a mark in front of the text would fail here.
    EXPECT_EQ(Read(file), "Grüße");
    FileHelper::SaveData(file.string(), "x");
    EXPECT_EQ(Read(file), "x");
    // A single entry in the folder shows that the file used while saving is gone after a
    // successful save.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    std::optional<std::string> data;
    EXPECT_TRUE(FileHelper::LoadData(file.string(), data));
    EXPECT_EQ(data, "x");
    // data still holds "x" from the load above. A failed load has to clear it, or a caller could
    // take old text for new.
    EXPECT_FALSE(FileHelper::LoadData((folder / "none.json").string(), data));
    EXPECT_FALSE(data.has_value());
}

TEST_F(FileHelpersTest, AFailedSaveLeavesTheOldFileWhole) {
    const fs::path file = folder / "keep.txt";
    FileHelper::SaveData(file.string(), "old");
    // Saving writes to the target's name plus ".saving" first. A folder in that place makes this
    // step fail before the old file is touched; if the suffix changes, this line has to follow.
    fs::create_directory(folder / "keep.txt.saving"); // the write beside it cannot be made
    EXPECT_ANY_THROW(FileHelper::SaveData(file.string(), "new"));
    EXPECT_EQ(Read(file), "old");
}

TEST_F(FileHelpersTest, LoadDataFollowsTheByteOrderMark) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The lengths are passed because the bytes contain zeros, at which a plain C string would end:
    // 2 + 2 * 2 = 6 for UTF-16 and 4 + 2 * 4 = 12 for UTF-32. The little-endian UTF-32 mark begins
    // with the whole UTF-16 one, so the longer mark has to be tested first.
    const Case cases[] = {
        {"utf8", "\xEF\xBB\xBF"
                 "G\xC3\xBC"},
        {"utf16le", std::string("\xFF\xFEG\x00\xFC\x00", 6)},
        {"utf16be", std::string("\xFE\xFF\x00G\x00\xFC", 6)},
        {"utf32le", std::string("\xFF\xFE\x00\x00G\x00\x00\x00\xFC\x00\x00\x00", 12)},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / c.name;
        Write(file, c.bytes);
        std::optional<std::string> data;
        ASSERT_TRUE(FileHelper::LoadData(file.string(), data)) << c.name;
        EXPECT_EQ(data, "G\xC3\xBC") << c.name;
    }
}

TEST_F(FileHelpersTest, PathsAreEqualAfterNormalisingAndIgnoringCase) {
    // "A/.." cancels out, leaving /tmp/b/File.txt, which differs from the other path in case
    // alone.
    EXPECT_TRUE(FileHelper::ArePathsEqual("/tmp/A/../b/File.txt", "/TMP/b/file.TXT"));
    EXPECT_FALSE(FileHelper::ArePathsEqual("/tmp/a.txt", "/tmp/b.txt"));
}

TEST_F(FileHelpersTest, ProjectPathsAreRelativeToTheAssetsFolder) {
    // The folder need not exist, since these helpers only work on the text of the path. The
    // fixture restores the old root.
    engine::Resources::SetAssetsRoot("/work/project/Assets");
    EXPECT_EQ(PathUtility::DataPath(), "/work/project/Assets");
    EXPECT_EQ(PathUtility::GetAbsolutePath("Assets/Icons/a.png"), "/work/project/Assets/Icons/a.png");
    // The part after the root is kept as written, backslash included; changing separators is left
    // to ConvertPathSeparator.
    EXPECT_EQ(PathUtility::GetProjectRelativePath("/work/project/Assets/Icons\\a.png"), "Assets/Icons\\a.png");
    // A path outside the project has no relative form and gives an empty string, not an error.
    EXPECT_EQ(PathUtility::GetProjectRelativePath("/elsewhere/a.png"), "");
    // Only the last extension is cut, so "file.tar.gz" keeps its ".tar".
    EXPECT_EQ(PathUtility::GetFullPathWithoutExtension("dir/sub/file.tar.gz"), "dir/sub/file.tar");
    EXPECT_EQ(PathUtility::GetFullPathWithoutExtension("file.txt"), "file");
    EXPECT_EQ(PathUtility::ConvertPathSeparator("a\\b\\c"), "a/b/c");
}

TEST_F(FileHelpersTest, OpeningInTheFileBrowserIsRecordedAndStartsNothing) {
    const fs::path file = folder / "shown.txt";
    Write(file, "");
    EXPECT_TRUE(PathUtility::TryOpenInExplorer(file.string()));
    EXPECT_TRUE(PathUtility::TryOpenInExplorer(folder.string()));
    EXPECT_EQ(engine::Application::ShownInFileBrowser(), (std::vector<std::string>{file.string(), folder.string()}));
    // The path must exist. A missing one throws before it is recorded, so the count below remains
    // at two.
    EXPECT_THROW(PathUtility::TryOpenInExplorer((folder / "nothing; rm -rf ~").string()), fs::filesystem_error);
    EXPECT_EQ(engine::Application::ShownInFileBrowser().size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
