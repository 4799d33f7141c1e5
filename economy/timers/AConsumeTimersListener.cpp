/*
 * Subscribes to the timer service at the first frame, then forces a check and walks the expired
 * timers, so that both old and fresh expiries reach OnConsume.
 */
#include "economy/timers/AConsumeTimersListener.h"

#include "economy/timers/ITimerManager.h"

namespace quarnis {

void AConsumeTimersListener::Start() {
    ITimerManager* service = _linkedService.Get();
    if (service == nullptr) return;
    // Subscribing comes before RefreshAll, otherwise the signals raised by that check would be
    // missed.
    service->OnRefreshSignal().AddListener(
        ITimerManager::RefreshSignal::Callback::Bind(this, &AConsumeTimersListener::OnRefresh));
    service->RefreshAll();
    service->GetUnconsumedExpiredTimers(ITimerManager::TimerAction::Bind(this, &AConsumeTimersListener::Consume));
}

void AConsumeTimersListener::OnDestroy() {
    if (ITimerManager* service = _linkedService.Held()) {
        service->OnRefreshSignal().RemoveListener(
            ITimerManager::RefreshSignal::Callback::Bind(this, &AConsumeTimersListener::OnRefresh));
    }
    _linkedService.Reset();
}

void AConsumeTimersListener::OnRefresh(TimerRefreshEvent, std::shared_ptr<ITimerInfo> timer) {
    // The null test is needed because a global refresh carries no timer.
    if (timer && timer->IsExpired() && !timer->IsConsumed()) OnConsume(timer);
}

} // namespace quarnis
