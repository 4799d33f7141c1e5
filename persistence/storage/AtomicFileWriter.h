#pragma once
// Crash-safe writing of whole files. The bytes go to a temporary file beside the target, are flushed
// to the disk, and the temporary file then takes the target's place in one step, so that a reader finds
// the old file or the new one and never a part of either. Each write has a temporary file of its own
// ("<target>.tmp.<process id>.<count>"), so two writers of one target, in one process or two, never write
// into each other's file. A temporary file left by a crash is never read; RemoveStaleTemporaries
// removes those of processes that no longer run.
//
// The step hook is the seam through which tests stop a write after any step, as a crash would: an
// exception from the hook leaves the files as they are at that point. Real failures (disk full, no
// permission) remove the temporary file and throw std::system_error naming the file.

#include <functional>
#include <string>
#include <string_view>

namespace quarnis {

enum class AtomicWriteStep {
    TemporaryOpened, // the temporary file exists, empty
    Written,         // it holds every byte
    Flushed,         // they are on the disk
    Closed,
    Published,    // it has the target's name
    FolderSynced, // the new name is on the disk
};

class AtomicFileWriter {
public:
    using StepHook = std::function<void(AtomicWriteStep step, const std::string& targetPath)>;

    // Writes the bytes as the file at `path`, replacing the file there.
    static void Replace(const std::string& path, std::string_view bytes);
    // Writes the bytes as a new file at `path`; false, and nothing changed, when a file is already there.
    static bool CreateNew(const std::string& path, std::string_view bytes);

    // A temporary path for one write of the target, used by no other write.
    static std::string TemporaryPath(const std::string& path);
    // Whether the file name is one of the target's temporary files.
    static bool IsTemporaryOf(const std::string& fileName, const std::string& targetFileName);
    // Removes the target's temporary files left by processes that no longer run and by this one (a
    // write of this process that was stopped); a live process's file may be mid-write and stays.
    static void RemoveStaleTemporaries(const std::string& path);

    // Installs the hook called after each step of every write; returns the previous one.
    static StepHook SetStepHook(StepHook hook);
};

} // namespace quarnis
