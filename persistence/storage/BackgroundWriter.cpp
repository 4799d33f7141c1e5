#include "persistence/storage/BackgroundWriter.h"

#include "persistence/storage/AtomicFileWriter.h"

#include "engine/core/Statics.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace quarnis {

namespace {

struct Write {
    std::string path;
    std::string bytes;
};

class Writer {
public:
    ~Writer() { Stop(); }

    bool Enabled() const {
        std::lock_guard lock(_mutex);
        return _enabled;
    }

    void SetEnabled(bool enabled) {
        if (!enabled) {
            Stop();
            return;
        }
        std::lock_guard lock(_mutex);
        if (_enabled) return;
        _enabled = true;
        _stopping = false;
        _thread = std::thread([this] { Run(); });
        _writerId = _thread.get_id();
    }

    // False when switched off: the caller writes itself.
    bool Hand(const std::string& path, std::string& bytes) {
        std::lock_guard lock(_mutex);
        if (!_enabled) return false;
        _writes.push_back({path, std::move(bytes)});
        _changed.notify_all();
        return true;
    }

    void ThrowFailure() {
        std::unique_lock lock(_mutex);
        ThrowFailure(lock);
    }

    // A reset world starts as a fresh process: nothing of the last one is written or reported later.
    void Reset() {
        Wait();
        std::lock_guard lock(_mutex);
        _failure = nullptr;
    }

    void Wait() {
        std::unique_lock lock(_mutex);
        if (std::this_thread::get_id() == _writerId) return;
        _changed.wait(lock, [this] { return _writes.empty() && !_writing; });
    }

    void Flush() {
        Wait();
        ThrowFailure();
    }

private:
    void ThrowFailure(std::unique_lock<std::mutex>& lock) {
        if (!_failure) return;
        std::exception_ptr failure = std::exchange(_failure, nullptr);
        lock.unlock();
        std::rethrow_exception(failure);
    }

    void Stop() {
        std::thread thread;
        {
            std::lock_guard lock(_mutex);
            if (!_enabled) return;
            _enabled = false;
            _stopping = true;
            _changed.notify_all();
            thread = std::move(_thread);
        }
        // The thread writes what it was handed before it ends; until then it is still the writer.
        if (thread.joinable()) thread.join();
        std::lock_guard lock(_mutex);
        _writerId = {};
    }

    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return !_writes.empty() || _stopping; });
            if (_writes.empty()) return;
            Write write = std::move(_writes.front());
            _writes.pop_front();
            _writing = true;
            lock.unlock();
            std::exception_ptr failure;
            try {
                AtomicFileWriter::Replace(write.path, write.bytes);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure && !_failure) _failure = failure;
            _writing = false;
            _changed.notify_all();
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Write> _writes;
    std::thread _thread;
    std::thread::id _writerId;
    std::exception_ptr _failure;
    bool _enabled = false;
    bool _stopping = false;
    bool _writing = false;
};

// Made after the step hook's statics, which the writes read, so that it is destroyed, and its thread
// joined, before them.
Writer& MakeWriter() {
    AtomicFileWriter::SetStepHook(AtomicFileWriter::SetStepHook({}));
    static Writer writer;
    return writer;
}

Writer& TheWriter() {
    static Writer& writer = MakeWriter();
    return writer;
}

const bool s_statics = [] {
    engine::Statics::Register("quarnis.BackgroundWriter", [] { TheWriter().Reset(); });
    return true;
}();

} // namespace

void BackgroundWriter::SetEnabled(bool enabled) { TheWriter().SetEnabled(enabled); }

bool BackgroundWriter::Enabled() { return TheWriter().Enabled(); }

void BackgroundWriter::Replace(const std::string& path, std::string bytes) {
    // Handed over or written, and only then an earlier failure reported: it does not cost this write.
    if (!TheWriter().Hand(path, bytes)) AtomicFileWriter::Replace(path, bytes);
    TheWriter().ThrowFailure();
}

void BackgroundWriter::Wait() { TheWriter().Wait(); }

void BackgroundWriter::Flush() { TheWriter().Flush(); }

} // namespace quarnis
