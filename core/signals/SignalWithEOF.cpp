#include "core/signals/SignalWithEOF.h"

#include "core/services/AGame.h"

namespace quarnis::Vanto::Core::Utils {

SignalWithEOF::~SignalWithEOF() {
    AGame::RemoveEOFCallback(EOFDelivery());
}

void SignalWithEOF::Dispatch() {
    Signal<>::Dispatch();
    // Equal deliveries (same signal) are queued once, so every dispatch of a frame shares one.
    AGame::AddEOFCallback(EOFDelivery());
}

void SignalWithEOF::RemoveAllListeners() {
    _eofListener.Clear();
    Signal<>::RemoveAllListeners();
}

void SignalWithEOF::DispatchOnEOF() {
    _eofListener.Invoke();
}

} // namespace quarnis::Vanto::Core::Utils
