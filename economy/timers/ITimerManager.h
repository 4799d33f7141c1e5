/*
 * Sets the contract between timer owners and the clock-based service. A timer is active, which
 * means running or paused, until it expires, and it then stays readable as expired until it is
 * removed or started again. Changes are reported through one shared refresh signal and through
 * actions registered per id. Several reads may expire a due timer first, so a plain query can run
 * listeners.
 */
#pragma once
// The timer service: named countdown timers kept as absolute expiry moments of the device's local
// clock, so they survive restarts. Ids compare exactly. Durations in seconds become ticks rounded to
// whole milliseconds; one that is not finite, or whose expiry would leave the calendar, is an
// std::invalid_argument raised before anything changes.

#include "economy/timers/ExpiredCallback.h"
#include "economy/timers/ITimerInfo.h"
#include "economy/timers/TimerRefreshEvent.h"

#include "core/services/IService.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/Delegate.h"
#include "base/runtime/TimeSpan.h"
#include "base/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class ITimerManager : public IService {
public:
    using TimerPtr = std::shared_ptr<ITimerInfo>;
    using RefreshSignal = base::signals::Signal<TimerRefreshEvent, TimerPtr>;
    using TimerAction = ExpiredCallback::Action;
    using TimerInfoList = std::vector<TimerPtr>;

    // LocalTimerManager sends a null timer with GlobalRefresh, so a listener must test the pointer
    // before using it.
    virtual RefreshSignal& OnRefreshSignal() = 0;
    // Actions belong to the id and not to a timer, so they can be added before the timer is
    // created and outlive a restart.
    virtual void AddExpiredTimerListener(const std::string& id, const TimerAction& action) = 0;
    virtual void RemoveExpiredTimerListener(const std::string& id, const TimerAction& action) = 0;
    // In LocalTimerManager the clearing calls raise no signal, unlike the removals, which raise
    // Disposed for the timer.
    virtual void ClearAllExpiredTimers() = 0;
    virtual void ClearAllActiveTimers() = 0;
    virtual void Clear() = 0;
    // Starting a known id again resets that timer, whatever its state; LocalTimerManager returns
    // the same object with new values, and null for an empty id.
    virtual TimerPtr CreateTimer(const std::string& id, float durationSeconds,
                                 std::optional<std::string> param = std::nullopt) = 0;
    virtual TimerPtr CreateTimer(const std::string& id, base::runtime::TimeSpan duration,
                                 std::optional<std::string> param = std::nullopt) = 0;
    virtual TimerPtr PauseRunningTimer(const std::string& id) = 0;
    virtual TimerPtr UnpauseTimer(const std::string& id) = 0;
    virtual bool RemoveTimer(const std::string& id) = 0;
    virtual bool RemoveActiveTimer(const std::string& id) = 0;
    virtual bool RemoveExpiredTimer(const std::string& id) = 0;
    virtual bool IncreaseActiveTimer(const std::string& id, float seconds) = 0;
    virtual bool DecreaseActiveTimer(const std::string& id, float seconds) = 0;
    virtual bool ChangeActiveTimerDuration(const std::string& id, float durationSeconds) = 0;
    virtual bool ChangeActiveTimerParam(const std::string& id, std::optional<std::string> param) = 0;
    // With expireImmediately false the timer is only made due, and the next check expires it.
    virtual bool ExpireRunningTimer(const std::string& id, bool expireImmediately) = 0;
    // Without unpause the timer stays paused with no time left, so it expires only after it is
    // unpaused.
    virtual bool ExpirePausedTimer(const std::string& id, bool unpause, bool expireImmediately) = 0;
    virtual bool ExpireActiveTimer(const std::string& id, bool unpause, bool expireImmediately) = 0;
    virtual void SetAllExpired() = 0;
    virtual TimerPtr GetTimerInfo(const std::string& id) = 0;
    virtual TimerPtr GetActiveTimerInfo(const std::string& id) = 0;
    virtual TimerPtr GetExpiredTimerInfo(const std::string& id) = 0;
    virtual void GetUnconsumedExpiredTimers(const TimerAction& action) = 0;
    // The list forms append to the given list; the others give a new one.
    virtual void GetRunningTimersWithPrefix(std::string_view prefix, TimerInfoList& list) = 0;
    virtual void GetExpiredTimersWithPrefix(std::string_view prefix, TimerInfoList& list) = 0;
    // Running timers first, then expired ones; paused timers are left out.
    virtual void GetTimersWithPrefix(std::string_view prefix, TimerInfoList& list) = 0;
    // These one-argument forms are not virtual. An override of the two-argument form hides them in
    // the derived class, so call them through this interface or add a using-declaration there.
    TimerInfoList GetRunningTimersWithPrefix(std::string_view prefix) {
        TimerInfoList list;
        GetRunningTimersWithPrefix(prefix, list);
        return list;
    }
    TimerInfoList GetExpiredTimersWithPrefix(std::string_view prefix) {
        TimerInfoList list;
        GetExpiredTimersWithPrefix(prefix, list);
        return list;
    }
    TimerInfoList GetTimersWithPrefix(std::string_view prefix) {
        TimerInfoList list;
        GetTimersWithPrefix(prefix, list);
        return list;
    }
    // False for an id that is not active, with ticks set to the largest value; the time span forms
    // give zero instead.
    virtual bool GetRemainingTicks(const std::string& id, std::int64_t& ticks) = 0;
    virtual bool GetRemainingTicks(const TimerPtr& entry, std::int64_t& ticks) = 0;
    virtual bool GetRemainingTimeSpan(const std::string& id, base::runtime::TimeSpan& span) = 0;
    virtual bool GetRemainingTimeSpan(const TimerPtr& entry, base::runtime::TimeSpan& span) = 0;
    virtual bool IsTimerActive(const std::string& id) = 0;
    virtual bool IsTimerRunning(const std::string& id) = 0;
    virtual bool IsTimerPaused(const std::string& id) = 0;
    virtual bool IsTimerExpired(const std::string& id) = 0;
    virtual bool IsTimerDefined(const std::string& id) = 0;
    // True only when this very call expired the timer, not when it had expired before.
    virtual bool RefreshTimerInfo(const TimerPtr& entry) = 0;
    virtual void RefreshAll() = 0;
    virtual base::runtime::DateTime GetCurrentLocalDateTime() = 0;
    virtual base::runtime::DateTime GetCurrentUtcDateTime() = 0;
    virtual std::int64_t GetCurrentLocalTicks() = 0;
    virtual std::int64_t GetCurrentUtcTicks() = 0;
    virtual void Save() = 0;
};

} // namespace quarnis
