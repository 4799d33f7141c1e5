#include "core/services/SignalExtensions.h"

#include "core/services/AGame.h"

namespace quarnis {

namespace {

AGame::Callback QueuedDispatch(platform::signals::Signal<>& signal) {
    using Signal = platform::signals::Signal<>;
    return AGame::Callback::Bind(&signal, &Signal::Dispatch);
}

} // namespace

void SignalExtensions::DispatchOnEOF(platform::signals::Signal<>& signal) {
    AGame::AddEOFCallback(QueuedDispatch(signal), &signal);
}

bool SignalExtensions::CancelDispatchOnEOF(platform::signals::Signal<>& signal) {
    return AGame::RemoveEOFCallback(QueuedDispatch(signal));
}

} // namespace quarnis
