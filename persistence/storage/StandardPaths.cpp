/*
 * Builds each folder path from a platform base folder and the product path, adds a subfolder per
 * purpose on Windows and for macOS saves and configuration, and creates the folder before
 * returning it. Platform and environment are read again on every call, so no path is cached. The
 * one piece of shared state is the atomic company name switch, which changes the paths returned
 * afterwards and moves no existing folder.
 */
#include "persistence/storage/StandardPaths.h"

#include "engine/core/Application.h"
#include "engine/core/Statics.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace quarnis {

namespace {

using engine::Application;
using engine::RuntimePlatform;

std::atomic<bool>& IncludeCompany() {
    static std::atomic<bool>* flag = [] {
        auto* value = new std::atomic<bool>(false);
        // The reset callback calls IncludeCompany() again, so it must not run until this
        // initialiser has returned.
        engine::Statics::Register("quarnis.StandardPaths", [] { IncludeCompany().store(false); });
        return value;
    }();
    return *flag;
}

bool IsWindows() {
    const RuntimePlatform p = Application::Platform();
    return p == RuntimePlatform::WindowsPlayer || p == RuntimePlatform::WindowsEditor;
}
bool IsMac() {
    const RuntimePlatform p = Application::Platform();
    return p == RuntimePlatform::OSXPlayer || p == RuntimePlatform::OSXEditor;
}
bool IsLinuxPlayer() { return Application::Platform() == RuntimePlatform::LinuxPlayer; }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// An absolute part would replace the path instead of extending it: on Linux "/a" joined with "/b"
// gives "/b". Folder names therefore go through CleanForPath first, which turns "/b" into "_b".
std::string Join(std::string_view path, std::string_view part) {
    return (std::filesystem::path(path) / std::filesystem::path(part)).string();
}

std::string Home() { return Environment("HOME"); }

std::string Documents() {
    const std::string profile = Environment("USERPROFILE");
    return Join(profile.empty() ? Home() : profile, "Documents");
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME at /home/a,
// the save base becomes /home/a/.local/share.
std::string EnvironmentOr(const char* name, std::string_view fallbackBase, std::string_view fallbackPart) {
    const std::string value = Environment(name);
    return value.empty() ? Join(fallbackBase, fallbackPart) : value;
}

std::string Created(std::string path) {
    std::error_code error;
    // A folder that already exists is no error here, so repeated reads succeed; a real failure is
    // thrown with the path.
    std::filesystem::create_directories(path, error);
    if (error) throw std::filesystem::filesystem_error("Could not create the folder", path, error);
    return path;
}

} // namespace

bool StandardPaths::IncludeCompanyName() { return IncludeCompany().load(); }
void StandardPaths::SetIncludeCompanyName(bool value) { IncludeCompany().store(value); }

std::string StandardPaths::SaveDataDirectory() {
    if (IsWindows()) return Created(Join(AppendProductPath(Join(Documents(), "My Games")), "Saves"));
    if (IsMac()) return Created(Join(AppendProductPath(Join(Home(), "Library/Application Support")), "Saves"));
    if (IsLinuxPlayer()) return Created(AppendProductPath(EnvironmentOr("XDG_DATA_HOME", Home(), ".local/share")));
    return Created(Application::PersistentDataPath());
}

std::string StandardPaths::ConfigDirectory() {
    if (IsWindows()) return Created(Join(AppendProductPath(Join(Documents(), "My Games")), "Config"));
    if (IsMac()) return Created(Join(AppendProductPath(Join(Home(), "Library/Application Support")), "Config"));
    if (IsLinuxPlayer()) return Created(AppendProductPath(EnvironmentOr("XDG_CONFIG_HOME", Home(), ".config")));
    return Created(Application::PersistentDataPath());
}

std::string StandardPaths::LogDirectory() {
    if (IsWindows()) return Created(Join(AppendProductPath(Join(Documents(), "My Games")), "Logs"));
    if (IsMac()) return Created(AppendProductPath(Join(Home(), "Library/Logs")));
    if (IsLinuxPlayer()) return Created(AppendProductPath("/var/log"));
    return Created(Application::PersistentDataPath());
}

// The company name forms the outer folder, as in Bar/Foo for company Bar and product Foo. An empty
// name adds no level.
std::string StandardPaths::AppendProductPath(std::string_view path) {
    std::string result(path);
    if (IncludeCompanyName()) result = AppendDirectory(result, Application::CompanyName());
    return AppendDirectory(result, Application::ProductName());
}

std::string StandardPaths::AppendDirectory(std::string_view path, std::string_view directory) {
    if (directory.empty()) return std::string(path);
    return Join(path, CleanForPath(directory));
}

std::string StandardPaths::CleanForPath(std::string_view text) {
    std::string cleaned(text);
    const std::string_view invalid = IsWindows() ? std::string_view("<>:\"/\\|?*") : std::string_view("/");
    // Replacement is one for one, so the length stays the same: "A/B: C" becomes "A_B_ C" on
    // Windows and "A_B: C" elsewhere.
    for (char& c : cleaned) {
        // Without the cast, bytes of 128 and above would be negative where char is signed, and
        // UTF-8 letters would count as control characters.
        const bool control = IsWindows() && static_cast<unsigned char>(c) < 32;
        if (c == '\0' || control || invalid.find(c) != std::string_view::npos) c = '_';
    }
    return cleaned;
}

} // namespace quarnis
