/*
 * Converts paths between the assets folder and the project by text operations on the data path,
 * and asks the desktop to show an existing file or folder.
 */
#include "core/extensions/PathUtility.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"

#include <algorithm>
#include <filesystem>

namespace quarnis {

namespace fs = std::filesystem;

std::string PathUtility::DataPath() { return engine::Resources::AssetsRoot().generic_string(); }

std::string PathUtility::GetAbsolutePath(std::string_view projectPath) {
    const std::string data = DataPath();
    const std::size_t slash = data.rfind('/');
    // With a data path of /work/game/Assets the prefix is /work/game/, so Assets/a.png becomes
    // /work/game/Assets/a.png.
    return (slash == std::string::npos ? std::string() : data.substr(0, slash + 1)) + std::string(projectPath);
}

std::string PathUtility::GetProjectRelativePath(std::string_view absolutePath) {
    const std::string data = DataPath();
    if (!ConvertPathSeparator(absolutePath).starts_with(data)) return "";
    // The converted copy is as long as the original, so the data path's size also cuts the
    // unconverted path at the right place.
    return "Assets" + std::string(absolutePath.substr(data.size()));
}

std::string PathUtility::GetFullPathWithoutExtension(std::string_view path) {
    const fs::path p(path);
    return (p.parent_path() / p.stem()).string();
}

std::string PathUtility::ConvertPathSeparator(std::string_view path) {
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

bool PathUtility::TryOpenInExplorer(std::string_view path) {
    const fs::path p(path);
    const fs::file_status status = fs::status(p); // throws for a missing path
    // status reports a missing path as not_found, so the exception for it is raised here.
    if (status.type() == fs::file_type::not_found)
        throw fs::filesystem_error("The path does not exist", p,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    if (!fs::is_directory(status) && !fs::is_regular_file(status)) return false;
    engine::Application::ShowInFileBrowser(path);
    return true;
}

} // namespace quarnis
