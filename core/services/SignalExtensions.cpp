/*
 * Queues and cancels a signal's dispatch through the global game object, building the callback
 * with one helper both times so that a cancel can match what was queued.
 */
#include "core/services/SignalExtensions.h"

#include "core/services/AGame.h"

namespace quarnis {

namespace {

AGame::Callback QueuedDispatch(base::signals::Signal<>& signal) {
    using Signal = base::signals::Signal<>;
    return AGame::Callback::Bind(&signal, &Signal::Dispatch);
}

} // namespace

void SignalExtensions::DispatchOnEOF(base::signals::Signal<>& signal) {
    AGame::AddEOFCallback(QueuedDispatch(signal), &signal);
}

bool SignalExtensions::CancelDispatchOnEOF(base::signals::Signal<>& signal) {
    return AGame::RemoveEOFCallback(QueuedDispatch(signal));
}

} // namespace quarnis
