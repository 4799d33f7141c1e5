#pragma once
// A data folder of its own for one test: a unique folder under the system's temporary folder, made the
// application's data path, and removed again with everything in it.

#include "engine/core/Application.h"
#include "tests/engine/TempPath.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine::testing {

class TempDataFolder {
public:
    explicit TempDataFolder(std::string_view prefix) {
        _path = MakeUniqueTempFolder(prefix);
        Application::SetPersistentDataPath(_path.string());
    }
    ~TempDataFolder() {
        Application::SetPersistentDataPath("");
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine::testing
