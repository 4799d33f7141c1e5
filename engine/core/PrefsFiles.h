#pragma once
// The file operations of the preferences store that can fail in ways a test cannot always arrange (a
// run as root reads every file whatever its permissions): reading the file and renaming it. Tests
// install their own to make them fail; the store uses the real file system otherwise.

#include <string>

namespace engine {

class PrefsFiles {
public:
    enum class ReadResult { Read, Missing, Failed };

    virtual ~PrefsFiles() = default;

    // The whole file into `text`; Missing when there is no such file, Failed (with the reason in
    // `problem`) when it exists and cannot be read.
    virtual ReadResult Read(const std::string& path, std::string& text, std::string& problem);
    // Renames, replacing `to` when it exists; false with the reason in `problem`.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& problem);

    // The operations the store uses.
    static PrefsFiles& Current();
    // Makes `files` the current operations (null: the real ones); returns the previous, null for the
    // real ones.
    static PrefsFiles* Install(PrefsFiles* files);
};

} // namespace engine
