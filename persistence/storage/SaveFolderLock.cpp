#include "persistence/storage/SaveFolderLock.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace quarnis {

namespace {

struct Held {
    int fd = -1; // kept open for the process's life: closing it would drop the lock
    bool mayWrite = true;
};

struct State {
    std::mutex mutex;
    std::map<std::string, Held> folders;
};

State& Current() {
    static State state;
    return state;
}

void ForgetAll() {
    State& state = Current();
    std::lock_guard lock(state.mutex);
    for (auto& [folder, held] : state.folders) {
        if (held.fd >= 0) ::close(held.fd);
    }
    state.folders.clear();
}

[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.SaveFolderLock", &ForgetAll);
    return true;
}();

std::string Holder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string("unknown");
}

Held Take(const std::string& folder) {
    Held held;
    const std::string path = (std::filesystem::path(folder) / ".lock").string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return held;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        engine::Log::Error("[SaveFolderLock] The data folder '" + folder +
                           "' is held by another running game (process " + Holder(fd) +
                           "): this one reads its saves but writes nothing to it");
        ::close(fd);
        held.mayWrite = false;
        return held;
    }
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The id is only for the message of a second process; the lock holds without it.
    }
    held.fd = fd;
    return held;
}

} // namespace

bool SaveFolderLock::MayWrite(const std::string& folder) {
    (void)s_statics;
    State& state = Current();
    std::lock_guard lock(state.mutex);
    std::error_code error;
    std::filesystem::path normal = std::filesystem::weakly_canonical(folder, error);
    if (error) normal = std::filesystem::path(folder).lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();
    const std::string key = normal.string();
    auto it = state.folders.find(key);
    if (it == state.folders.end()) it = state.folders.emplace(key, Take(folder)).first;
    return it->second.mayWrite;
}

} // namespace quarnis
