#pragma once
// Small text files: whether a file can be opened for exclusive reading, whole-file load and save, and
// path equality.

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quarnis {

struct FileHelper {
    // None when the file can be opened and locked exclusively (an advisory, non-blocking lock);
    // otherwise the error. A missing file logs "File not found! Filepath: " and the path, a denied
    // access "Unauthorized file access!", both at error level; other errors (a missing folder, a lock
    // another handle holds) are returned without a word.
    static std::optional<std::error_code> IsFileLocked(std::string_view filepath);
    // False, with `data` empty, when there is no such file; otherwise the whole file as UTF-8 text
    // (a byte-order mark of UTF-8, UTF-16 or UTF-32 says how it is encoded). Read errors throw
    // std::system_error.
    static bool LoadData(std::string_view path, std::optional<std::string>& data);
    // Makes the missing folders and writes the text as UTF-8 without a byte-order mark. The text goes
    // to a file beside it first, which then replaces the old one, so a failed write leaves the old
    // file whole. Write errors throw.
    static void SaveData(std::string_view path, std::string_view data);
    // Both made absolute and normal, then compared ignoring letter case.
    static bool ArePathsEqual(std::string_view path1, std::string_view path2);
};

} // namespace quarnis
