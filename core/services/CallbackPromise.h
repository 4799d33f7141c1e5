#pragma once
// A one-shot list of prioritised callbacks waiting for one event of its owner. Callbacks handed in
// before the owner dispatches wait in priority order (lowest value first, ties in the order they were
// handed in) and run together at the dispatch; callbacks handed in afterwards run at once.
//
// The list is kept after a dispatch, so dispatching again runs every stored callback again, until
// Clear. A boot of a new global object (AGame::GameBootingStarted) clears the promise as well, so a
// promise that lives in static state never runs the callbacks of the previous boot.
//
// A callback handed in while the dispatch runs is stored and also runs in that same dispatch, after
// the ones already stored, unless it already ran in that dispatch (a callback that hands itself in
// again waits for the next dispatch). A callback that throws ends the dispatch, which reaches the caller, and
// the promise stays pending. A callback whose target is gone never runs: a dispatch drops it from the list
// first, and one destroyed during the dispatch is skipped there and dropped by the next. Main thread only.

#include "core/data/PriorityList.h"
#include "core/services/CallbackPriority.h"

#include <cstdint>
#include <vector>

namespace quarnis {

enum class CallbackPromiseState { Pending = 0, Fulfilled = 1 };

class CallbackPromise {
public:
    using Action = CallbackWithPriority::Action;

    CallbackPromise();
    CallbackPromise(const CallbackPromise&) = delete;
    CallbackPromise& operator=(const CallbackPromise&) = delete;

    CallbackPromiseState State() const;
    // The stored callbacks (as many as were handed in while pending since the last Clear).
    int Count() const;

    void OnFulfilled(const Action& callback, int priority);
    void OnFulfilled(const Action& callback, CallbackPriority priority);

    void DispatchCallbacks();
    // Empties the list and sets the state back to Pending.
    void Clear();

private:
    // Clears the promise once after every boot since it was last used.
    void CatchUpWithBoot();
    bool IsFromEarlierBoot() const;
    void DropDeadCallbacks();

    CallbackPromiseState _state = CallbackPromiseState::Pending;
    PriorityList<CallbackWithPriority> _callbacks;
    std::uint64_t _boot = 0;
    // The entries handed in during the innermost running dispatch; null when none runs.
    std::vector<CallbackWithPriority>* _addedDuringDispatch = nullptr;
};

} // namespace quarnis
