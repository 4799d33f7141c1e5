#pragma once
// A fresh folder under the system's temporary folder that no other test process uses: named after the
// process id and a count rather than random bytes, so a failing run names the same folders again.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::testing {

inline std::filesystem::path MakeUniqueTempFolder(std::string_view prefix) {
    static std::atomic<unsigned> count{0};
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    // A process that crashed with this id may have left the folder behind; start from nothing.
    std::error_code error;
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(path);
    return path;
}

} // namespace engine::testing
