/*
 * Drives a follower by hand: Enable fetches the entry afresh, Disable and Dispose clear it, and
 * state changes go straight to the signal.
 */
#include "economy/timers/TimerListener.h"

#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TimerListener, "Vanto.Timers.TimerListener", "Vanto");

void TimerListener::SetTimerID(const std::string& timerID, bool enable) {
    StoreTimerID(timerID);
    if (enable) UpdateState(true);
}

void TimerListener::SetTimerID(const std::string& timerID) { SetTimerID(timerID, AGame::HasInstance()); }

void TimerListener::Enable() {
    ForgetEntry();
    UpdateState(true);
}

void TimerListener::Disable() { ClearFollower(); }

void TimerListener::Dispose() {
    // Clearing comes before the signal is dropped, so listeners still hear the final Undefined.
    ClearFollower();
    ForgetService();
    // The check avoids creating a signal just to empty it.
    if (HasStateSignal()) SignalOnTimerStateChange().RemoveAllListeners();
    DropStateSignal();
}

void TimerListener::DispatchStateChanged(TimerState, TimerState newState) { DispatchStateSignal(newState); }

} // namespace quarnis
