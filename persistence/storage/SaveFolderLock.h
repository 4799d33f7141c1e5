#pragma once
// One game process per data folder. The first process that writes to a folder takes a lock on its
// ".lock" file (holding its process id) and keeps it for its whole life; the system drops the lock
// when the process ends, however it ends, so the lock of a killed process never blocks. A process that
// finds the lock held by another says so once and writes nothing to that folder: it plays on what it
// read, and the other process's saves are not mixed with its own.

#include <string>

namespace quarnis {

class SaveFolderLock {
public:
    // Whether this process may write to the folder: the first call for a folder tries to take its
    // lock, and the answer holds until the world is reset. A folder whose lock file cannot be made at
    // all is not refused here (its writes report their own errors).
    static bool MayWrite(const std::string& folder);
};

} // namespace quarnis
