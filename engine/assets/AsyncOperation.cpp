/*
 * Runs queued operations from one shared end-of-frame handler. Start puts an operation in the
 * queue and hooks that handler on first use; TickAll then ticks each pending operation once per
 * frame and drops those that report completion. A statics reset empties the queue and clears the
 * hooked flag, so the next Start hooks again.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/core/EndOfFrameHandlers.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace engine {

struct AsyncOperationQueue {
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    bool hooked = false;

    static AsyncOperationQueue& Get() {
        static AsyncOperationQueue* queue = [] {
            auto* q = new AsyncOperationQueue();
            Statics::Register("engine.AsyncOperations", [] {
                AsyncOperationQueue& s = Get();
                s.pending.clear();
                s.hooked = false; // the end-of-frame handlers are reset too
            });
            return q;
        }();
        return *queue;
    }

    void Hook() {
        if (hooked) return;
        hooked = true;
        EndOfFrameHandlers::Add([] { Get().TickAll(); });
    }

    // In start order; operations started meanwhile wait for the next frame.
    void TickAll() {
        // Iterates over a copy, since Finish or a Completed handler may call Start and grow
        // pending; the copy also keeps an operation alive after it is erased.
        std::vector<std::shared_ptr<AsyncOperation>> now = pending;
        for (const auto& op : now) {
            if (op->Tick()) std::erase(pending, op);
        }
    }
};

AsyncOperation::AsyncOperation(int frames) : _frames(std::max(1, frames)) {}

void AsyncOperation::Start(const std::shared_ptr<AsyncOperation>& operation) {
    AsyncOperationQueue& q = AsyncOperationQueue::Get();
    q.Hook();
    q.pending.push_back(operation);
}

std::size_t AsyncOperation::PendingCount() { return AsyncOperationQueue::Get().pending.size(); }

bool AsyncOperation::Tick() {
    if (_done) return true;
    // With _frames = 3, the first two ticks return false and the third does the work.
    if (++_elapsed < _frames) return false;
    try {
        Finish();
    } catch (const std::exception& e) {
        _error = e.what();
        Log::Exception(e);
    }
    // Set after a failed Finish too, and before the handlers run, so they see IsDone() true and
    // Progress() 1.
    _done = true;
    // A failing handler must not keep the other operations of this frame from completing.
    try {
        _completed.Invoke(*this);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    return true;
}

} // namespace engine
