#pragma once
// The timer service on the device's local clock. It owns the timer store, written at once after
// every change, and checks its running timers every UpdateInterval frames in its every-frame step.
// Signals and expiry callbacks run synchronously after the store has changed; a handler may call the
// service again.
//
// An expiry found by a single refresh (GetTimerInfo, GetActiveTimerInfo, RefreshTimerInfo) is saved
// before it is announced, so a restart never expires that timer a second time. A timer restarted by a
// handler during a periodic check waits for the next check.

#include "economy/timers/ExpiredCallback.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimeManagerSO.h"
#include "economy/timers/TimerInfoSO.h"

#include "core/services/AServiceManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quarnis {

template <class T>
class JsonFileStorageDirty;

class LocalTimerManager : public AServiceManager<ITimerManager>, public ITimerManager {
public:
    // The store's password word.
    static constexpr std::string_view StoreKeyWord = "qomri";

    // Editor data.
    std::string UniqueSaveID = "euza";
    // Frames per periodic check: below 0 none, 0 or 1 every frame.
    int UpdateInterval = 10;

    LocalTimerManager();
    ~LocalTimerManager() override;

    RefreshSignal& OnRefreshSignal() override { return _onRefreshSignal; }
    void AddExpiredTimerListener(const std::string& id, const TimerAction& action) override;
    void RemoveExpiredTimerListener(const std::string& id, const TimerAction& action) override;
    void ClearAllExpiredTimers() override;
    void ClearAllActiveTimers() override;
    void Clear() override;
    TimerPtr CreateTimer(const std::string& id, float durationSeconds,
                         std::optional<std::string> param = std::nullopt) override;
    TimerPtr CreateTimer(const std::string& id, base::runtime::TimeSpan duration,
                         std::optional<std::string> param = std::nullopt) override;
    TimerPtr PauseRunningTimer(const std::string& id) override;
    TimerPtr UnpauseTimer(const std::string& id) override;
    bool RemoveTimer(const std::string& id) override;
    bool RemoveActiveTimer(const std::string& id) override;
    bool RemoveExpiredTimer(const std::string& id) override;
    bool IncreaseActiveTimer(const std::string& id, float seconds) override;
    bool DecreaseActiveTimer(const std::string& id, float seconds) override;
    bool ChangeActiveTimerDuration(const std::string& id, float durationSeconds) override;
    bool ChangeActiveTimerParam(const std::string& id, std::optional<std::string> param) override;
    bool ExpireRunningTimer(const std::string& id, bool expireImmediately) override;
    bool ExpirePausedTimer(const std::string& id, bool unpause, bool expireImmediately) override;
    bool ExpireActiveTimer(const std::string& id, bool unpause, bool expireImmediately) override;
    void SetAllExpired() override;
    TimerPtr GetTimerInfo(const std::string& id) override;
    TimerPtr GetActiveTimerInfo(const std::string& id) override;
    TimerPtr GetExpiredTimerInfo(const std::string& id) override;
    void GetUnconsumedExpiredTimers(const TimerAction& action) override;
    using ITimerManager::GetExpiredTimersWithPrefix;
    using ITimerManager::GetRunningTimersWithPrefix;
    using ITimerManager::GetTimersWithPrefix;
    void GetRunningTimersWithPrefix(std::string_view prefix, TimerInfoList& list) override;
    void GetExpiredTimersWithPrefix(std::string_view prefix, TimerInfoList& list) override;
    void GetTimersWithPrefix(std::string_view prefix, TimerInfoList& list) override;
    bool GetRemainingTicks(const std::string& id, std::int64_t& ticks) override;
    bool GetRemainingTicks(const TimerPtr& entry, std::int64_t& ticks) override;
    bool GetRemainingTimeSpan(const std::string& id, base::runtime::TimeSpan& span) override;
    bool GetRemainingTimeSpan(const TimerPtr& entry, base::runtime::TimeSpan& span) override;
    bool IsTimerActive(const std::string& id) override;
    bool IsTimerRunning(const std::string& id) override;
    bool IsTimerPaused(const std::string& id) override;
    bool IsTimerExpired(const std::string& id) override;
    bool IsTimerDefined(const std::string& id) override;
    bool RefreshTimerInfo(const TimerPtr& entry) override;
    void RefreshAll() override;
    base::runtime::DateTime GetCurrentLocalDateTime() override;
    base::runtime::DateTime GetCurrentUtcDateTime() override;
    std::int64_t GetCurrentLocalTicks() override;
    std::int64_t GetCurrentUtcTicks() override;
    void Save() override;

    template <class V>
    void Fields(V& v) {
        AServiceManager<ITimerManager>::Fields(v);
        v("UniqueSaveID", UniqueSaveID);
        v("UpdateInterval", UpdateInterval);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    using Entry = std::shared_ptr<TimerInfoSO>;
    using Index = std::unordered_map<std::string, Entry>;

    // Drops what a damaged store cannot hold (empty entries, ids already stored) and restores the
    // order of the running list, so that the check can stop at its first timer that is not due.
    void RepairStore();
    void FillIndexes();
    Entry FindActive(const std::string& id) const;
    // Puts the entry behind every running timer with the same or an earlier expiry.
    void InsertRunning(const Entry& entry);
    // Expires a due running entry of this store: the store changes, then (after a save when asked)
    // the Expired signal and the id's callbacks.
    bool ExpireEntry(const Entry& entry, bool saveFirst);
    bool IsDue(const TimerInfoSO& entry, std::int64_t now) const;
    bool ChangeActive(const std::string& id, std::int64_t expireTicks, float duration);
    // now, or the ticks at which a paused timer stopped.
    std::int64_t ReferenceTicks(const TimerInfoSO& entry);
    void Dispatch(TimerRefreshEvent event, const Entry& entry);

    RefreshSignal _onRefreshSignal;
    std::unique_ptr<JsonFileStorageDirty<TimeManagerSO>> _timeManagerDS;
    std::shared_ptr<TimeManagerSO> _timeManagerSO;
    Index _expiredTimersDict;
    Index _activeTimersDict;
    std::unordered_map<std::string, ExpiredCallback> _onExpiredTimerSignalsDict;
    int _frameCounter = 0;
    // Counts insertions into the running list, so that a check leaves alone the timers started
    // during it.
    std::uint64_t _insertSerial = 0;
};

} // namespace quarnis
