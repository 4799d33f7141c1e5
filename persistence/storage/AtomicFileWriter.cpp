/*
 * Writes a file under a temporary name, flushes it, gives it the target's name and then syncs the
 * folder. Replace publishes with a rename, which takes over an existing file; CreateNew publishes
 * with a hard link, which refuses one. After each stage the step hook is told, and an exception
 * from it passes through without any cleanup of the files. The process id in each temporary name
 * lets a later cleanup tell abandoned files from those of running processes.
 */
#include "persistence/storage/AtomicFileWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

namespace quarnis {

namespace {

// The mutex and the hook are made at first use, so they can be reached while other statics are
// still being initialized.
std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<const AtomicFileWriter::StepHook>& HookSlot() {
    static std::shared_ptr<const AtomicFileWriter::StepHook> hook;
    return hook;
}

// One write's view of the hook, taken once so that a hook changed meanwhile does not split the write.
class Steps {
public:
    explicit Steps(const std::string& target) : _target(target) {
        std::lock_guard lock(HookMutex());
        _hook = HookSlot();
    }
    void Reached(AtomicWriteStep step) const {
        // Runs outside the mutex, so a hook may itself call SetStepHook without deadlock.
        if (_hook && *_hook) (*_hook)(step, _target);
    }

private:
    // Only a reference: the path given to the constructor must outlive this object.
    const std::string& _target;
    std::shared_ptr<const AtomicFileWriter::StepHook> _hook;
};

// Owns one descriptor and closes it on leaving the scope, also when the step hook throws in the
// middle of a write.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Closes now; the result of close() (a deferred write error shows up here).
    int Close() { return ::close(std::exchange(_fd, -1)); }

private:
    // Negative when opening failed or after Close, so that the destructor does not close a number
    // the system may have given to another file.
    int _fd;
};

[[noreturn]] void Fail(int error, const std::string& what, const std::string& path) {
    throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

void RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

std::string FolderOf(const std::string& path) {
    // A bare name such as "save.dat" has no parent path, and its folder is the current one.
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

void SyncFolder(const std::string& path) {
    // Makes the rename itself durable; a file system that cannot sync folders has nothing more to do.
    FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened is passed over like one that cannot be synced; the file
    // already has its new name by then.
    if (folder.Get() < 0) return;
    if (::fsync(folder.Get()) != 0 && errno != EINVAL && errno != EROFS)
        Fail(errno, "Could not sync the folder of", path);
}

// Writes and flushes the temporary file; removes it and throws on a real failure.
void WriteTemporary(const std::string& temporary, std::string_view bytes, const Steps& steps) {
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) Fail(errno, "Could not create", temporary);
    steps.Reached(AtomicWriteStep::TemporaryOpened);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes: if 4 of 10 are written, the next call starts
        // at offset 4 with 6 left.
        const ssize_t n = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept first, because the unlink that follows may overwrite errno.
            const int error = errno;
            RemoveQuietly(temporary);
            Fail(error, "Could not write", temporary);
        }
        done += static_cast<std::size_t>(n);
    }
    steps.Reached(AtomicWriteStep::Written);
    // Has to come before the file gets the target's name: otherwise a power loss could leave that
    // name on a file whose bytes never reached the disk.
    if (::fsync(file.Get()) != 0) {
        const int error = errno;
        RemoveQuietly(temporary);
        Fail(error, "Could not flush", temporary);
    }
    steps.Reached(AtomicWriteStep::Flushed);
    if (file.Close() != 0) {
        const int error = errno;
        RemoveQuietly(temporary);
        Fail(error, "Could not close", temporary);
    }
    steps.Reached(AtomicWriteStep::Closed);
}

// Gives the temporary file the target's name; removes it and throws when that fails.
void Rename(const std::string& temporary, const std::string& path, const char* what) {
    // Replaces an existing target in one step; both names lie in the same folder, as rename cannot
    // cross file systems.
    if (::rename(temporary.c_str(), path.c_str()) == 0) return;
    const int error = errno;
    RemoveQuietly(temporary);
    Fail(error, what, path);
}

constexpr std::string_view kTemporaryInfix = ".tmp.";

// The process id in a temporary file's name, 0 when the name is not one.
long TemporaryOwner(const std::string& fileName, const std::string& targetFileName) {
    const std::string prefix = targetFileName + std::string(kTemporaryInfix);
    if (!fileName.starts_with(prefix)) return 0;
    const char* first = fileName.data() + prefix.size();
    const char* last = fileName.data() + fileName.size();
    long pid = 0;
    const std::from_chars_result read = std::from_chars(first, last, pid);
    // The digits must be followed by a dot. For the target "save.dat", the name
    // "save.dat.tmp.123.4" gives 123, while "save.dat.tmp.123" and "save.dat.tmp.x.1" give 0. What
    // follows the dot is not looked at.
    if (read.ec != std::errc() || read.ptr == last || *read.ptr != '.' || pid <= 0) return 0;
    return pid;
}

bool Exists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // gone.
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string AtomicFileWriter::TemporaryPath(const std::string& path) {
    static std::atomic<std::uint64_t> count{0};
    // The first write of process 123 to "save.dat" gets "save.dat.tmp.123.1". TemporaryOwner
    // parses this form, so the two must change together.
    return path + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "." + std::to_string(++count);
}

bool AtomicFileWriter::IsTemporaryOf(const std::string& fileName, const std::string& targetFileName) {
    return TemporaryOwner(fileName, targetFileName) != 0;
}

void AtomicFileWriter::RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string targetName = target.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator it(FolderOf(path), error);
    // A folder that cannot be listed, for example one not made yet, has nothing to remove.
    if (error) return;
    for (const std::filesystem::directory_entry& entry : it) {
        const long pid = TemporaryOwner(entry.path().filename().string(), targetName);
        if (pid == 0) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means it is
        // gone; EPERM means it runs under another user, and its file stays. Files of this process
        // always count as stale, so no write of this target may be under way here.
        const bool stale = pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (stale) RemoveQuietly(entry.path().string());
    }
}

void AtomicFileWriter::Replace(const std::string& path, std::string_view bytes) {
    const Steps steps(path);
    const std::string temporary = TemporaryPath(path);
    WriteTemporary(temporary, bytes, steps);
    Rename(temporary, path, "Could not replace");
    steps.Reached(AtomicWriteStep::Published);
    // The target already holds the new bytes, so an error thrown from here does not mean that the
    // old file was kept.
    SyncFolder(path);
    steps.Reached(AtomicWriteStep::FolderSynced);
}

bool AtomicFileWriter::CreateNew(const std::string& path, std::string_view bytes) {
    // Spares the write when the name is plainly taken; the link below settles the case of a file
    // that appears later.
    if (Exists(path)) return false;
    const Steps steps(path);
    const std::string temporary = TemporaryPath(path);
    WriteTemporary(temporary, bytes, steps);
    // A hard link takes the name only when it is free, so a file that appeared meanwhile is kept.
    if (::link(temporary.c_str(), path.c_str()) == 0) {
        steps.Reached(AtomicWriteStep::Published);
        // The link gave the same file a second name, so removing the temporary one leaves the
        // target whole.
        RemoveQuietly(temporary);
    } else {
        const int error = errno;
        if (error == EEXIST) {
            RemoveQuietly(temporary);
            return false;
        }
        // A file system without hard links: the name is taken with a rename, after one more look.
        if (Exists(path)) {
            RemoveQuietly(temporary);
            return false;
        }
        // Unlike the link, a rename would replace a file created since the check just above.
        Rename(temporary, path, "Could not create");
        steps.Reached(AtomicWriteStep::Published);
    }
    SyncFolder(path);
    steps.Reached(AtomicWriteStep::FolderSynced);
    return true;
}

AtomicFileWriter::StepHook AtomicFileWriter::SetStepHook(StepHook hook) {
    std::lock_guard lock(HookMutex());
    // An empty hook is stored as a null pointer. A write already under way keeps the hook it took
    // at its start, since it shares ownership of it.
    std::shared_ptr<const StepHook> previous =
        std::exchange(HookSlot(), hook ? std::make_shared<const StepHook>(std::move(hook)) : nullptr);
    return previous ? *previous : StepHook{};
}

} // namespace quarnis
