/*
 * Checks which save, config and log folders StandardPaths gives under different platforms,
 * comparing whole path strings and twice looking for the created folder on disk. The fixture moves
 * HOME into the temporary folder of StorageTest, so the desktop paths land inside the test's own
 * folder. Each test sets the platform before asking for a path, because the answer follows the
 * current platform and environment.
 */
#include "persistence/storage/StandardPaths.h"

#include "tests/persistence/StorageTest.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Application;
using engine::RuntimePlatform;

class StandardPathsTest : public StorageTest {
protected:
    StandardPathsTest() {
        home = folder / "home";
        Set("HOME", home.string());
        Set("USERPROFILE", "");
        Set("XDG_DATA_HOME", "");
        Set("XDG_CONFIG_HOME", "");
        // The colon and the slash tell the naming rules apart: Linux and macOS paths keep the
        // colon and expect "Quest: Run_2", Windows paths replace both and expect "Quest_ Run_2".
        Application::SetProductName("Quest: Run/2");
        Application::SetCompanyName("Maker");
    }
    // Runs before the base destructor, so HOME has its old value again by the time the temporary
    // folder is deleted.
    ~StandardPathsTest() override {
        for (const auto& [name, value] : saved) {
            if (value.empty()) {
                ::unsetenv(name.c_str());
            } else {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
        }
    }
    void Set(const std::string& name, const std::string& value) {
        // Only the first change of a name records the old value. The desktop test sets
        // XDG_DATA_HOME a second time, and that must not replace what the destructor restores.
        if (!saved.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? old : "";
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path home;
    std::map<std::string, std::string> saved;
};

TEST_F(StandardPathsTest, AndroidAndUnlistedPlatformsUseThePersistentDataPath) {
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::Other,
                                     RuntimePlatform::LinuxEditor}) {
        Application::SetPlatform(platform);
        EXPECT_EQ(StandardPaths::SaveDataDirectory(), folder.string());
        EXPECT_EQ(StandardPaths::ConfigDirectory(), folder.string());
        EXPECT_EQ(StandardPaths::LogDirectory(), folder.string());
    }
}

TEST_F(StandardPathsTest, DesktopPlayersUseTheirFoldersAndCreateThem) {
    const std::string h = home.string();
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), h + "/.local/share/Quest: Run_2");
    EXPECT_EQ(StandardPaths::ConfigDirectory(), h + "/.config/Quest: Run_2");
    // The variable is looked up on each request: the same call that just answered below
    // .local/share now answers below this folder.
    Set("XDG_DATA_HOME", (folder / "xdg").string());
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), (folder / "xdg").string() + "/Quest: Run_2");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg" / "Quest: Run_2"));

    Application::SetPlatform(RuntimePlatform::OSXPlayer);
    StandardPaths::SetIncludeCompanyName(true);
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), h + "/Library/Application Support/Maker/Quest: Run_2/Saves");
    EXPECT_EQ(StandardPaths::LogDirectory(), h + "/Library/Logs/Maker/Quest: Run_2");

    Application::SetPlatform(RuntimePlatform::WindowsEditor);
    StandardPaths::SetIncludeCompanyName(false);
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), h + "/Documents/My Games/Quest_ Run_2/Saves");
    EXPECT_EQ(StandardPaths::ConfigDirectory(), h + "/Documents/My Games/Quest_ Run_2/Config");
    EXPECT_TRUE(std::filesystem::is_directory(home / "Documents" / "My Games" / "Quest_ Run_2" / "Config"));
}

TEST_F(StandardPathsTest, AppendDirectoryLeavesThePathForAnEmptyName) {
    EXPECT_EQ(StandardPaths::AppendDirectory("/base", ""), "/base");
    // A slash within the name is replaced, so one name adds exactly one folder level.
    EXPECT_EQ(StandardPaths::AppendDirectory("/base", "a/b"), "/base/a_b");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
