#pragma once
// Signal operations that go through the global game object.

#include "base/signals/Signal.h"

namespace quarnis {

class SignalExtensions {
public:
    // Queues the signal's dispatch for the end of the current frame. Every call binds the same method on
    // the same signal, so any number of calls within a frame give one dispatch; a call made while the
    // queue runs dispatches at once (once per pass: a dispatch queued again from inside its own delivery
    // waits for the next end of frame). The signal must outlive the queued dispatch.
    static void DispatchOnEOF(base::signals::Signal<>& signal);
    // Takes the signal's queued dispatch out of the queue (for a signal about to die); false when none
    // was queued or the queue is running.
    static bool CancelDispatchOnEOF(base::signals::Signal<>& signal);
};

} // namespace quarnis
