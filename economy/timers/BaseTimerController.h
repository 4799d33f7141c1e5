#pragma once
// A component that follows one timer id (see TimerFollower) and forwards the timer operations for it.
// Before its first frame every state change is dispatched at the end of the frame in which it was
// requested, with the old and new state captured at once, in the order requested.

#include "economy/timers/TimerFollower.h"
#include "economy/timers/TimerState.h"

#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace quarnis {

class BaseTimerController : public engine::ScriptBehaviour, public TimerFollower {
public:
    // An empty id counts as none; the entry is forgotten and the state updated with force.
    void SetTimerID(const std::string& timerID);
    bool Initialized() const { return _initialized; }

    template <class V>
    void Fields(V& v) {
        v("_timerID", _timerID);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnStateChange(TimerState oldState, TimerState newState) {
        (void)oldState;
        (void)newState;
    }

    void DispatchStateChanged(TimerState oldState, TimerState newState) final;

private:
    void DispatchNow(TimerState oldState, TimerState newState);

    bool _initialized = false;
};

} // namespace quarnis
