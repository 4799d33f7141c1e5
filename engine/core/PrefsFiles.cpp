/*
 * Reads and renames files through system calls, turning errno into a result and a message for the
 * caller. Current hands out the object last given to Install, or a built-in one when that is null.
 * The installed pointer is only borrowed, so its owner must keep it alive until another is
 * installed.
 */
#include "engine/core/PrefsFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

PrefsFiles*& Installed() {
    static PrefsFiles* files = nullptr;
    return files;
}

} // namespace

PrefsFiles::ReadResult PrefsFiles::Read(const std::string& path, std::string& text, std::string& problem) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file there, or no folder for it: nothing was saved yet.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        problem = std::strerror(errno);
        return ReadResult::Failed;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data came, so reading again loses nothing.
            if (errno == EINTR) continue;
            problem = std::strerror(errno);
            ::close(fd);
            // Earlier passes may have appended whole blocks; clearing them means a failure never
            // leaves partial text.
            text.clear();
            return ReadResult::Failed;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

bool PrefsFiles::Rename(const std::string& from, const std::string& to, std::string& problem) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    problem = std::strerror(errno);
    return false;
}

PrefsFiles& PrefsFiles::Current() {
    static PrefsFiles real;
    PrefsFiles* installed = Installed();
    return installed ? *installed : real;
}

PrefsFiles* PrefsFiles::Install(PrefsFiles* files) {
    PrefsFiles* previous = Installed();
    Installed() = files;
    return previous;
}

} // namespace engine
