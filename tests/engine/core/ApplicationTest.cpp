/*
 * Checks the static application settings: their defaults, what Statics::ResetAll() puts back and
 * what it leaves, and the device identifier kept as files in the data folder. The fixture resets
 * the statics before and after a test and gives it a temporary folder, so settings do not pass
 * from one test to the next. In the identifier tests a reset stands for a new run, so they work in
 * the order: edit the files, reset, ask again. FileText() and WriteText() look at and damage those
 * files from outside Application.
 */
#include "engine/core/Application.h"

#include "TempDataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }

    // Built before SetUp() and destroyed after TearDown(), so both resets happen while the folder
    // is in place.
    engine::testing::TempDataFolder data_{"application-test"};
    // Declared after data_, since members are initialised in the order of their declaration and
    // this reference is taken from it.
    const fs::path& folder_ = data_.Path();
};

TEST_F(ApplicationTest, DefaultsOfAFreshStart) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_FALSE(Application::RunInBackground());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::ProductName(), "Quarnis");
    EXPECT_FALSE(Application::ProductName().empty());
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST_F(ApplicationTest, SettingsAreResetWithTheStaticsButTheDataFolderStays) {
    // The values differ from the defaults, otherwise a reset that did nothing would pass the
    // second half.
    Application::SetTargetFrameRate(30);
    Application::SetProductName("Other");
    Application::SetScreenSleepTimeout(SleepTimeout::NeverSleep);
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    Application::SetIsEditor(true);
    Application::SetSystemCopyBuffer("copied");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::OpenURL("https://example.org/a");
    Application::OpenURL("https://example.org/b");
    Application::Quit(3);
    EXPECT_EQ(Application::ScreenSleepTimeout(), -1);
    // Opened addresses are kept in the order of the calls, and the comparison covers that order
    // too.
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitExitCode(), 3);
    EXPECT_EQ(Application::SystemCopyBuffer(), "copied");

    Statics::ResetAll();
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::ProductName(), "Quarnis");
    EXPECT_EQ(Application::ScreenSleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::SystemCopyBuffer(), "");
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_FALSE(Application::QuitRequested());
    // Unlike the settings above, the data path outlives the reset. The identifier tests depend on
    // that: they reset and then look into the same folder again.
    EXPECT_EQ(Application::PersistentDataPath(), folder_.string());
}

// The default path is worked out at each call and not stored: company and product stay the same
// here, yet the result follows the environment. XDG_DATA_HOME comes first, so /xdg/data gives
// /xdg/data/Maker/Game; without it the base is .local/share under HOME.
TEST_F(ApplicationTest, DefaultDataFolderIsTheUsersDataFolderForTheProduct) {
    Application::SetPersistentDataPath("");
    Application::SetCompanyName("Maker");
    Application::SetProductName("Game");
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string, because the setenv and unsetenv calls below may invalidate the pointer
    // that getenv returned.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(Application::PersistentDataPath(), "/xdg/data/Maker/Game");
    ::unsetenv("XDG_DATA_HOME");
    // Without a usable HOME there is no expected path to build, so this half is left out.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        EXPECT_EQ(Application::PersistentDataPath(), (fs::path(home) / ".local/share/Maker/Game").string());
    }
    // Only a variable that was set before is put back; one that was unset stays unset for the rest
    // of the process.
    if (previous) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKeptAcrossRuns) {
    const std::string first = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 64u);
    // npos means that no character outside the lowercase hexadecimal digits was found.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder_ / "device-id"));
    Statics::ResetAll(); // a new run
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), first);
    // Another data folder is another install, with an identifier of its own.
    const fs::path other = folder_ / "other";
    // There is no reset between the two folders, so the identifier must follow the data path by
    // itself; a value remembered for the first folder must not be returned for the second.
    Application::SetPersistentDataPath(other.string());
    const std::string second = Application::DeviceUniqueIdentifier();
    EXPECT_NE(second, first);
    // Going back must find the first identifier again, which shows that the second was not written
    // over it.
    Application::SetPersistentDataPath(folder_.string());
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), first);
}

// Reads a file byte for byte. One that cannot be opened gives an empty string, so a missing file
// fails a comparison with text instead of throwing.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream is a temporary, closed at the end of the statement, so
// the bytes are in the file before the caller goes on.
void WriteText(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(ApplicationTest, DeviceIdentifierIsWrittenWithAKeptCopyAndNoTemporaryFileStays) {
    const std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(FileText(folder_ / "device-id"), id + "\n");
    EXPECT_EQ(FileText(folder_ / "device-id.copy"), id + "\n");
    EXPECT_FALSE(fs::exists(folder_ / "device-id.tmp"));
    // An identifier from before the copy existed gets its copy on the next run.
    WriteText(folder_ / "device-id", "older\n");
    fs::remove(folder_ / "device-id.copy");
    Statics::ResetAll();
    // Five letters are accepted as they stand, so a kept identifier need not have the 64
    // characters of a new one.
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), "older");
    EXPECT_EQ(FileText(folder_ / "device-id.copy"), "older\n");
}

// Every encrypted save is keyed by the identifier: a damaged file must not make a new one while its
// copy can stand in, and the file is mended from the copy.
TEST_F(ApplicationTest, ADamagedDeviceIdentifierIsTakenFromItsCopy) {
    const std::string id = Application::DeviceUniqueIdentifier();
    // The cases are an empty file, a newline alone, a piece cut off before its closing newline,
    // control characters, and an overlong line. Shortness alone is not damage, as "older" passes
    // in the test above.
    for (const std::string& damaged : {std::string(), std::string("\n"), id.substr(0, 20),
                                       std::string("\x01\x02garbage\n"), std::string(300, 'a') + "\n"}) {
        WriteText(folder_ / "device-id", damaged);
        Statics::ResetAll();
        // A new capture for each round, so the message must come from this damage and not from an
        // earlier one.
        LogCapture capture;
        EXPECT_EQ(Application::DeviceUniqueIdentifier(), id) << "damaged as " << damaged.size() << " bytes";
        EXPECT_TRUE(capture.Contains("device-id.copy"));
        EXPECT_EQ(FileText(folder_ / "device-id"), id + "\n");
    }
    // A damaged copy beside a sound file is written again from it.
    WriteText(folder_ / "device-id.copy", "");
    Statics::ResetAll();
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(FileText(folder_ / "device-id.copy"), id + "\n");
}

// The folder is fresh and holds no copy, so nothing can stand in: a new identifier is made, and
// the old bytes are kept unchanged under another name.
TEST_F(ApplicationTest, ADamagedDeviceIdentifierWithoutACopyIsKeptAsideAndTheErrorSaysSavesAreLost) {
    WriteText(folder_ / "device-id", "\x01broken");
    LogCapture capture;
    const std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(FileText(folder_ / "device-id.damaged"), "\x01broken");
    EXPECT_EQ(FileText(folder_ / "device-id"), id + "\n");
    bool error = false;
    // Level and file name must be found in the same entry; a mere warning that names the file
    // would not do.
    for (const LogEntry& entry : capture.Entries())
        error =
            error || (entry.level == LogLevel::Error && entry.message.find("device-id.damaged") != std::string::npos);
    EXPECT_TRUE(error);
}

TEST_F(ApplicationTest, LowMemoryReachesItsListeners) {
    int calls = 0;
    auto onLow = base::runtime::Delegate<void()>::FromLambda([&calls] { ++calls; });
    Application::LowMemory().Add(onLow);
    Application::RaiseLowMemory();
    Application::RaiseLowMemory();
    EXPECT_EQ(calls, 2);
    // The reset drops the listeners, so the third raise leaves the count at 2. The lambda refers
    // to a local variable and must not stay registered after the test.
    Statics::ResetAll();
    Application::RaiseLowMemory();
    EXPECT_EQ(calls, 2);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
