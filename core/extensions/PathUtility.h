#pragma once
// Paths between the assets folder (the data path, Resources::AssetsRoot() written with "/") and the
// project ("Assets/..."), for desktop tools; the game does not use them on the device.

#include <string>
#include <string_view>

namespace quarnis {

struct PathUtility {
    static std::string DataPath();
    // The data path up to and including its last "/", then the project path.
    static std::string GetAbsolutePath(std::string_view projectPath);
    // "Assets" and the part after the data path when the path (read with "/") starts with the data
    // path, its own separators kept; otherwise "".
    static std::string GetProjectRelativePath(std::string_view absolutePath);
    // The path's folder joined with the file name without its extension.
    static std::string GetFullPathWithoutExtension(std::string_view path);
    static std::string ConvertPathSeparator(std::string_view path);
    // Asks the desktop to show the file or folder (the request is recorded by engine::Application;
    // no process is started). False when the path is neither a folder nor a file; a path that does
    // not exist throws std::filesystem::filesystem_error.
    static bool TryOpenInExplorer(std::string_view path);
};

} // namespace quarnis
