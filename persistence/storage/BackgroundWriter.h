#pragma once
// The saves' whole-file writes, handed to a thread of their own so that a frame never waits for the
// disk: a flush to the disk takes a millisecond on a good day and far longer on a busy phone. Each write
// is the crash-safe AtomicFileWriter::Replace, and they run in the order they were handed over.
//
// Whatever reads or removes a save file waits for the writes first (Wait): the loads, the existence
// checks, the deletes and the removal of stale temporary files. The application's pause and quit wait
// with Flush. A write that failed is reported on the main thread by a later Replace (perhaps the one that
// handed it over, when it failed at once) or Flush, which throws its error (naming the file); the file
// keeps what it held before, as after a failed write done at once.
//
// Off until switched on: then Replace writes at once, as AtomicFileWriter::Replace does. The game
// switches it on at its start.

#include <string>

namespace quarnis {

class BackgroundWriter {
public:
    // Switching off waits for the writes handed over; a failure among them stays for Flush.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Writes the bytes as the file at `path` now, or hands them over when switched on. Then throws the
    // error of a write that failed and was not yet reported.
    static void Replace(const std::string& path, std::string bytes);
    // Returns once every write handed over is done (at once on the writing thread).
    static void Wait();
    // Wait, then throws the error of the first write that failed and was not yet reported.
    static void Flush();
};

} // namespace quarnis
