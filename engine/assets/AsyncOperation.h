#pragma once
// A load or unload that completes after some frames: it is never done in the frame it starts, and
// completes at the end of the N-th frame that ends after it started (N >= 1), when its work is done
// and Completed() is invoked. Progress goes from 0 to 1 (1 only once done). A failure of the work
// is logged and kept in Error(); the operation is still done.

#include "base/runtime/CallbackList.h"

#include <memory>
#include <string>

namespace engine {

// Background-loading priorities: recorded, they change no order.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : static_cast<float>(_elapsed) / static_cast<float>(_frames); }
    ThreadPriority Priority() const { return _priority; }
    void SetPriority(ThreadPriority priority) { _priority = priority; }
    const std::string& Error() const { return _error; }
    // Invoked once, when it completes.
    base::runtime::CallbackList<void(AsyncOperation&)>& Completed() { return _completed; }

    // Queues the operation; it is ticked at the end of every frame until it completes.
    static void Start(const std::shared_ptr<AsyncOperation>& operation);
    // Operations started and not done yet.
    static std::size_t PendingCount();

protected:
    explicit AsyncOperation(int frames);
    // The work, carried out when the operation completes.
    virtual void Finish() = 0;

private:
    friend struct AsyncOperationQueue;
    // One frame has ended; true when the operation completed now.
    bool Tick();

    int _frames;
    int _elapsed = 0;
    bool _done = false;
    ThreadPriority _priority = ThreadPriority::Normal;
    std::string _error;
    base::runtime::CallbackList<void(AsyncOperation&)> _completed;
};

} // namespace engine
