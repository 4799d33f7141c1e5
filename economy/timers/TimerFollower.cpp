/*
 * Turns what the timer service reports about one id into a single state and tells the derived
 * class about it. UpdateState reads the held entry, or looks one up by id when none is held, and
 * hands a new state to SetState. Leaving Undefined starts listening to the service's refresh
 * signal and returning to it stops. In between, OnRefresh adopts, swaps or drops the held entry
 * and runs UpdateState again. The operations further down do not set the state themselves; their
 * effect arrives through that signal.
 */
#include "economy/timers/TimerFollower.h"

#include <limits>
#include <utility>

namespace quarnis {

namespace {

// Expiry is tested first, so an entry that is both expired and paused reads as Expired.
TimerState StateOf(const ITimerInfo& timer) {
    if (timer.IsExpired()) return TimerState::Expired;
    return timer.IsPaused() ? TimerState::Paused : TimerState::Running;
}

} // namespace

// Only stops listening and reports nothing: the derived part is already destroyed here, and
// DispatchStateChanged is pure virtual in this class.
TimerFollower::~TimerFollower() { Unlink(); }

std::optional<std::string> TimerFollower::TimerParam() const {
    return _currentTimerInfo ? _currentTimerInfo->Param() : std::nullopt;
}

TimerFollower::StateSignal& TimerFollower::SignalOnTimerStateChange() {
    if (!_signalOnTimerStateChange) _signalOnTimerStateChange = std::make_shared<StateSignal>();
    return *_signalOnTimerStateChange;
}

void TimerFollower::DispatchStateSignal(TimerState state) {
    if (std::shared_ptr<StateSignal> signal = _signalOnTimerStateChange) signal->Dispatch(state);
}

void TimerFollower::StoreTimerID(const std::string& timerID) {
    _timerID = timerID;
    ForgetEntry();
}

// ---- State ----

void TimerFollower::UpdateState(bool forced) {
    TimerState next = TimerState::Undefined;
    if (_currentTimerInfo) {
        next = StateOf(*_currentTimerInfo);
    } else if (!_timerID.empty()) {
        ITimerManager* service = TimerManager();
        // Without a service the state stays as it was instead of dropping to NotRunning; a later
        // call looks again.
        if (service == nullptr) return;
        // Listening again after a reboot made a new service.
        if (_state != TimerState::Undefined) Link();
        TimerPtr entry = service->GetTimerInfo(_timerID);
        if (entry) {
            _currentTimerInfo = entry;
            next = StateOf(*entry);
            // A newly found entry cancels the force: if the state was Running and this entry runs
            // too, nothing is reported.
            forced = false;
        } else {
            next = TimerState::NotRunning;
        }
    }
    if (next != _state) {
        SetState(next);
    } else if (forced) {
        // A forced update reports an unchanged state with old and new equal, so that listeners
        // hear of changes inside the entry, such as a moved expiry.
        DispatchStateChanged(_state, _state);
    }
}

void TimerFollower::SetState(TimerState state) {
    const TimerState old = _state;
    // The state is stored and the link made before the report, so a callback reads the new State()
    // and a timer it starts is already heard by OnRefresh.
    _state = state;
    if (state == TimerState::Undefined) {
        Unlink();
    } else if (old == TimerState::Undefined) {
        Link();
    }
    DispatchStateChanged(old, state);
}

// Unlike UpdateState this reports even when the state was Undefined already. The report comes
// last, so a callback meets a follower that is fully cleared and may set it up again.
void TimerFollower::ClearFollower() {
    ForgetEntry();
    const TimerState old = _state;
    _state = TimerState::Undefined;
    Unlink();
    DispatchStateChanged(old, TimerState::Undefined);
}

void TimerFollower::OnRefresh(TimerRefreshEvent event, TimerPtr timer) {
    if (!timer) return;
    // The held entry is recognised by pointer, not by id, so news about an older entry with the
    // same id does not touch the current one.
    if (timer == _currentTimerInfo) {
        // With the entry forgotten, UpdateState asks the service for the id again and ends in
        // NotRunning or in the state of a successor.
        if (event == TimerRefreshEvent::Disposed) ForgetEntry();
        // Only Updated is forced: it can leave the state at Running while the remaining time has
        // changed. The other events are reported only if the state differs.
        UpdateState(event == TimerRefreshEvent::Updated);
        return;
    }
    if (_state == TimerState::NotRunning) {
        // While nothing runs, an entry with the followed id is adopted on any event but its
        // disposal, which would leave a dead entry held.
        if (event == TimerRefreshEvent::Disposed || timer->ID() != _timerID) return;
        _currentTimerInfo = std::move(timer);
        UpdateState(false);
        return;
    }
    // A new entry for the same id replaces the held one. For example, a held Expired entry
    // followed by a restart moves the state from Expired to Running.
    if (event == TimerRefreshEvent::Added && _currentTimerInfo && timer->ID() == _currentTimerInfo->ID()) {
        _currentTimerInfo = std::move(timer);
        UpdateState(false);
    }
}

// ---- Listening ----

ITimerManager::RefreshSignal::Callback TimerFollower::RefreshCallback() {
    // Link and Unlink both build their callback here, because removal hands the signal a fresh
    // callback instead of a stored one; the two must bind the same object and method.
    return ITimerManager::RefreshSignal::Callback::Bind(this, &TimerFollower::OnRefresh);
}

void TimerFollower::Link() {
    ITimerManager* service = TimerManager();
    if (service == nullptr) return;
    // Calling this again for the same live service does nothing, so the callback is not added
    // twice. If the service was replaced, the old link is dropped first.
    if (_isRefreshSignalLinked) {
        if (_linkedService.Held() == service) return;
        Unlink();
    }
    service->OnRefreshSignal().AddListener(RefreshCallback());
    _linkedService.Hold(service);
    _isRefreshSignalLinked = true;
}

void TimerFollower::Unlink() {
    if (!_isRefreshSignalLinked) return;
    // Held() is null once the service is gone; its signal went with it, and only the bookkeeping
    // is left to clear.
    if (ITimerManager* service = _linkedService.Held()) service->OnRefreshSignal().RemoveListener(RefreshCallback());
    _linkedService.Reset();
    _isRefreshSignalLinked = false;
}

// ---- Operations ----

TimerFollower::TimerPtr TimerFollower::StartTimer(float seconds, std::optional<std::string> param) {
    ITimerManager* service = TimerManager();
    if (_timerID.empty() || service == nullptr) return nullptr;
    return service->CreateTimer(_timerID, seconds, std::move(param));
}

bool TimerFollower::PauseIfRunning() {
    ITimerManager* service = TimerManager();
    return service != nullptr && service->PauseRunningTimer(_timerID) != nullptr;
}

bool TimerFollower::Unpause() {
    ITimerManager* service = TimerManager();
    return service != nullptr && service->UnpauseTimer(_timerID) != nullptr;
}

bool TimerFollower::TogglePause() {
    // The choice follows the state this follower last stored, not a fresh question to the service.
    // The result says whether a timer was paused by this call.
    if (_state == TimerState::Paused) {
        Unpause();
        return false;
    }
    return PauseIfRunning();
}

bool TimerFollower::AddTime(float seconds) {
    ITimerManager* service = TimerManager();
    return !_timerID.empty() && service != nullptr && service->IncreaseActiveTimer(_timerID, seconds);
}

bool TimerFollower::RemoveTime(float seconds) {
    ITimerManager* service = TimerManager();
    return !_timerID.empty() && service != nullptr && service->DecreaseActiveTimer(_timerID, seconds);
}

bool TimerFollower::ExpireTimer(bool unpause, bool expireImmediately) {
    ITimerManager* service = TimerManager();
    return !_timerID.empty() && service != nullptr && service->ExpireActiveTimer(_timerID, unpause, expireImmediately);
}

bool TimerFollower::RemoveTimer() {
    ITimerManager* service = TimerManager();
    return !_timerID.empty() && service != nullptr && service->RemoveTimer(_timerID);
}

bool TimerFollower::RemoveActiveTimer() {
    ITimerManager* service = TimerManager();
    return !_timerID.empty() && service != nullptr && service->RemoveActiveTimer(_timerID);
}

bool TimerFollower::RemoveExpiredTimer() {
    ITimerManager* service = TimerManager();
    return !_timerID.empty() && service != nullptr && service->RemoveExpiredTimer(_timerID);
}

std::int64_t TimerFollower::GetRemainingTicks() {
    ITimerManager* service = TimerManager();
    std::int64_t ticks = std::numeric_limits<std::int64_t>::max();
    if (service == nullptr || !service->GetRemainingTicks(_currentTimerInfo, ticks)) {
        // The largest value stands for "no end known". Callers must test for it before adding to
        // it, as the sum would overflow.
        return std::numeric_limits<std::int64_t>::max();
    }
    return ticks;
}

base::runtime::TimeSpan TimerFollower::GetRemainingTimeSpan() {
    ITimerManager* service = TimerManager();
    base::runtime::TimeSpan span;
    if (service == nullptr || !service->GetRemainingTimeSpan(_currentTimerInfo, span)) {
        return base::runtime::TimeSpan::MaxValue;
    }
    return span;
}

double TimerFollower::GetRemainingTime() {
    ITimerManager* service = TimerManager();
    std::int64_t ticks = 0;
    if (service == nullptr || !service->GetRemainingTicks(_currentTimerInfo, ticks)) {
        return std::numeric_limits<double>::max();
    }
    return base::runtime::TimeSpan(ticks).TotalSeconds();
}

base::runtime::DateTime TimerFollower::GetCurrentLocalDateTime() {
    ITimerManager* service = TimerManager();
    return service != nullptr ? service->GetCurrentLocalDateTime() : base::runtime::DateTime::Now();
}

base::runtime::DateTime TimerFollower::GetCurrentUtcDateTime() {
    ITimerManager* service = TimerManager();
    return service != nullptr ? service->GetCurrentUtcDateTime() : base::runtime::DateTime::UtcNow();
}

} // namespace quarnis
