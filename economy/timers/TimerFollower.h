#pragma once
// Following one timer id: what the component controller and the plain listener share. It turns the
// service's entry for the id into a TimerState, keeps it up to date from the service's refresh
// signal and reports every change through DispatchStateChanged. Operations without a timer id, or
// while no service is registered, change nothing.

#include "economy/timers/ITimerInfo.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimerManagerRef.h"
#include "economy/timers/TimerRefreshEvent.h"
#include "economy/timers/TimerState.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "base/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class TimerFollower {
public:
    using StateSignal = base::signals::Signal<TimerState>;
    using TimerPtr = std::shared_ptr<ITimerInfo>;

    // Editor data of the owners (the listener saves it as "_TimerID"): the followed id, empty for none.
    std::string _timerID;

    TimerFollower() = default;
    TimerFollower(const TimerFollower&) = delete;
    TimerFollower& operator=(const TimerFollower&) = delete;
    virtual ~TimerFollower();

    // The followed id; empty for none.
    const std::string& TimerID() const { return _timerID; }
    TimerState State() const { return _state; }
    bool IsRunning() const { return _state == TimerState::Running; }
    bool IsPaused() const { return _state == TimerState::Paused; }
    bool IsActive() const { return IsRunning() || IsPaused(); }
    // The followed entry's param; none without an entry.
    std::optional<std::string> TimerParam() const;
    const TimerPtr& CurrentTimerInfo() const { return _currentTimerInfo; }
    // Made on first use.
    StateSignal& SignalOnTimerStateChange();
    bool HasStateSignal() const { return _signalOnTimerStateChange != nullptr; }
    // The timer service, looked up again while it is missing.
    ITimerManager* TimerManager() { return _timerManager.Get(); }

    TimerPtr StartTimer(float seconds, std::optional<std::string> param = std::nullopt);
    TimerPtr StartTimer(double seconds, std::optional<std::string> param = std::nullopt) {
        return StartTimer(static_cast<float>(seconds), std::move(param));
    }
    bool PauseIfRunning();
    bool Unpause();
    // Resumes a paused timer and answers false; otherwise PauseIfRunning.
    bool TogglePause();
    bool AddTime(float seconds);
    bool RemoveTime(float seconds);
    bool ExpireTimer(bool unpause, bool expireImmediately);
    bool RemoveTimer();
    bool RemoveActiveTimer();
    bool RemoveExpiredTimer();
    // Of the followed entry: the largest span, tick count or double when there is none.
    base::runtime::TimeSpan GetRemainingTimeSpan();
    std::int64_t GetRemainingTicks();
    double GetRemainingTime();
    // The service's clocks; the runtime's while there is no service.
    base::runtime::DateTime GetCurrentLocalDateTime();
    base::runtime::DateTime GetCurrentUtcDateTime();

protected:
    // Stores the id (empty for none) and forgets the entry; no state update.
    void StoreTimerID(const std::string& timerID);
    void ForgetEntry() { _currentTimerInfo.reset(); }
    void ForgetService() { _timerManager.Reset(); }
    void DropStateSignal() { _signalOnTimerStateChange.reset(); }
    // The state signal's dispatch, when the signal exists.
    void DispatchStateSignal(TimerState state);
    void UpdateState(bool forced);
    // Forgets the entry, goes to Undefined, stops listening and reports the change.
    void ClearFollower();

    virtual void DispatchStateChanged(TimerState oldState, TimerState newState) = 0;

private:
    void SetState(TimerState state);
    void Link();
    void Unlink();
    void OnRefresh(TimerRefreshEvent event, TimerPtr timer);
    ITimerManager::RefreshSignal::Callback RefreshCallback();

    TimerState _state = TimerState::Undefined;
    // Shared, so that a dispatch keeps it while a listener disposes of its owner's signal.
    std::shared_ptr<StateSignal> _signalOnTimerStateChange;
    TimerPtr _currentTimerInfo;
    TimerManagerRef _timerManager;
    // The service whose refresh signal this follower listens to.
    TimerManagerRef _linkedService;
    bool _isRefreshSignalLinked = false;
};

} // namespace quarnis
