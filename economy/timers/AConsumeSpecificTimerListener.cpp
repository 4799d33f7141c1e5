/*
 * Hands one timer to OnConsume, either from a direct check of the service or from its refresh
 * signal. Both paths test for expired and unconsumed, and two flags keep a timer that a check
 * expires from being handed over twice. The link to the service is held apart from the lookup, so
 * that listening can stop on the service it began on.
 */
#include "economy/timers/AConsumeSpecificTimerListener.h"

#include "economy/timers/ITimerManager.h"

namespace quarnis {

namespace {

bool Unconsumed(const ITimerInfo& timer) { return timer.IsExpired() && !timer.IsConsumed(); }

} // namespace

void AConsumeSpecificTimerListener::Start() {
    _timerManager.Get();
    // Until this is set OnEnable does nothing, so the first listening and check come from the
    // SetTimerID call below.
    _started = true;
    SetTimerID(_timerID);
}

void AConsumeSpecificTimerListener::OnEnable() {
    if (_started && !_timerID.empty()) Listen();
}

void AConsumeSpecificTimerListener::OnDisable() { StopListening(); }

void AConsumeSpecificTimerListener::SetTimerID(const std::string& timerID) {
    if (timerID.empty()) {
        _timerID.clear();
        StopListening();
        return;
    }
    _timerID = timerID;
    Listen();
    Check();
}

void AConsumeSpecificTimerListener::Listen() {
    ITimerManager* service = _timerManager.Get();
    if (service == nullptr) return;
    // Already linked to this service: adding the listener again is avoided, as SetTimerID and
    // OnEnable both come here.
    if (_linkedService.Held() == service) return;
    StopListening();
    service->OnRefreshSignal().AddListener(
        ITimerManager::RefreshSignal::Callback::Bind(this, &AConsumeSpecificTimerListener::OnRefresh));
    _linkedService.Hold(service);
}

void AConsumeSpecificTimerListener::StopListening() {
    if (ITimerManager* service = _linkedService.Held()) {
        service->OnRefreshSignal().RemoveListener(
            ITimerManager::RefreshSignal::Callback::Bind(this, &AConsumeSpecificTimerListener::OnRefresh));
    }
    _linkedService.Reset();
}

void AConsumeSpecificTimerListener::Check() {
    ITimerManager* service = _timerManager.Get();
    if (service == nullptr) return;
    // Raised before the lookup, since GetTimerInfo may itself expire the timer and signal it.
    _checking = true;
    _consumedDuringCheck = false;
    if (!_currentTimerInfo) _currentTimerInfo = service->GetTimerInfo(_timerID);
    // A local owner: a Disposed signal during the refresh resets the member, yet the entry is
    // still read afterwards.
    std::shared_ptr<ITimerInfo> entry = _currentTimerInfo;
    if (entry) service->RefreshTimerInfo(entry);
    _checking = false;
    // A refresh that expired the timer has handed it over through its signal already.
    if (entry && Unconsumed(*entry) && !_consumedDuringCheck) OnConsume(entry);
}

void AConsumeSpecificTimerListener::OnRefresh(TimerRefreshEvent event, std::shared_ptr<ITimerInfo> timer) {
    if (!timer) return;
    if (Unconsumed(*timer) && timer->ID() == _timerID) {
        if (_checking) _consumedDuringCheck = true;
        OnConsume(timer);
    }
    if (event == TimerRefreshEvent::Disposed) _currentTimerInfo.reset();
}

} // namespace quarnis
