#pragma once
// A plain object that follows one timer id (see TimerFollower), for owners that are not components.
// It has no frame hooks: its owner calls Enable, Disable and Dispose. Changes are signalled at once.

#include "economy/timers/TimerFollower.h"
#include "economy/timers/TimerState.h"

#include <string>

namespace quarnis {

class TimerListener : public TimerFollower {
public:
    TimerListener() = default;
    // Only stores the id.
    explicit TimerListener(std::string timerID) { _timerID = std::move(timerID); }

    // Forgets the entry; an empty id counts as none; a forced state update only when asked.
    void SetTimerID(const std::string& timerID, bool enable);
    // SetTimerID, enabling only while a global game object exists.
    void SetTimerID(const std::string& timerID);

    // Forgets the entry and updates the state with force.
    virtual void Enable();
    // Back to Undefined, no longer listening.
    virtual void Disable();
    // Disable, forget the service, and drop the state signal with every listener of it.
    virtual void Dispose();

    template <class V>
    void Fields(V& v) {
        v("_TimerID", _timerID);
    }

protected:
    void DispatchStateChanged(TimerState oldState, TimerState newState) override;
};

} // namespace quarnis
