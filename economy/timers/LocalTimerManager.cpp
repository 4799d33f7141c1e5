/*
 * Keeps each timer in one of three saved lists, expired, running or paused, with two dictionaries
 * by id beside them, one for expired timers and one for both active kinds. Awake loads and repairs
 * the store, then builds the dictionaries; every later change must update list and dictionary
 * together. Running timers stay sorted by expiry, so a check looks only at the front of the list.
 * All expiries pass through ExpireEntry, which moves the entry before it tells any listener.
 * Listeners may call back into the manager, so loops here work on copies or start again after each
 * call.
 */
#include "economy/timers/LocalTimerManager.h"

#include "economy/timers/TimerTicks.h"

#include "persistence/storage/JsonFileStorageDirty.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(LocalTimerManager, "Vanto.Timers.LocalTimerManager", "Vanto", engine::ScriptBehaviour);

namespace {

using TimerList = TimeManagerSO::TimerList;

// The position of the id in the list, or the list's size.
std::size_t IndexOf(const TimerList& list, const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->ID() == id) return i;
    }
    return list.size();
}

// Removes by object identity, so it works even after the entry's expiry was changed and the list
// is briefly out of order.
bool Take(TimerList& list, const TimerInfoSO* entry) {
    auto it = std::find_if(list.begin(), list.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

LocalTimerManager::LocalTimerManager() = default;
LocalTimerManager::~LocalTimerManager() = default;

// The store must be filled and indexed before the base Awake runs. Until then _timeManagerSO is
// null, which the methods that use the lists directly test for; those that start from a dictionary
// simply find nothing.
void LocalTimerManager::Awake() {
    if (ADataStorage::IsValidSaveID(UniqueSaveID)) {
        _timeManagerDS =
            std::make_unique<JsonFileStorageDirty<TimeManagerSO>>(UniqueSaveID, StoreKeyWord, true, true, "dat");
        _timeManagerSO = _timeManagerDS->Data();
    } else {
        // A designer's mistake must not take the timers down: they run unsaved.
        engine::Log::Error("[LocalTimerManager] '" + GetSceneObject()->Name() + "': the store id '" + UniqueSaveID +
                               "' names no file in the save folder; the timers are kept but not saved",
                           this);
        _timeManagerSO = std::make_shared<TimeManagerSO>();
        _timeManagerSO->WriteDefaults();
    }
    RepairStore();
    FillIndexes();
    AServiceManager<ITimerManager>::Awake();
}

// Restores the rules the other methods count on: no null entries, one entry per id across all
// lists, ticks within the calendar, pause ticks that match the list, and running timers in expiry
// order.
void LocalTimerManager::RepairStore() {
    std::unordered_set<std::string> seen;
    int dropped = 0;
    std::string firstPlace;
    auto keepValid = [&](TimerList& list, const char* name) {
        std::erase_if(list, [&](const Entry& entry) {
            // The set is shared by all three lists, so the first list scanned wins. With \"a\" in
            // both ExpiredTimers and RunningTimers, the expired entry is kept and the running one
            // dropped and counted.
            if (entry && seen.insert(entry->ID()).second) return false;
            if (firstPlace.empty()) {
                firstPlace = std::string(name) + (entry ? " (repeated id \"" + entry->ID() + "\")" : " (null entry)");
            }
            ++dropped;
            return true;
        });
    };
    keepValid(_timeManagerSO->ExpiredTimers, "ExpiredTimers");
    keepValid(_timeManagerSO->RunningTimers, "RunningTimers");
    keepValid(_timeManagerSO->PausedTimers, "PausedTimers");
    if (dropped > 0) {
        engine::Log::Error("[LocalTimerManager] " + UniqueSaveID + ".dat: dropped " + std::to_string(dropped) +
                           " timer entries, the first in " + firstPlace);
    }
    // Moments inside the calendar; a running timer is not paused, and a paused one keeps its time from now on.
    for (TimerList* list :
         {&_timeManagerSO->ExpiredTimers, &_timeManagerSO->RunningTimers, &_timeManagerSO->PausedTimers}) {
        for (const Entry& entry : *list) {
            entry->_expireTicks = TimerTicks::Clamp(entry->_expireTicks);
            entry->_pauseTicks = TimerTicks::Clamp(entry->_pauseTicks);
        }
    }
    // The pause moment is what tells a paused timer from a running one, so it has to agree with
    // the list the entry was found in.
    for (const Entry& entry : _timeManagerSO->RunningTimers) entry->_pauseTicks = 0;
    for (const Entry& entry : _timeManagerSO->PausedTimers) {
        // At least 1, because 0 would mark the timer as running.
        if (entry->_pauseTicks <= 0) entry->_pauseTicks = std::max<std::int64_t>(1, GetCurrentLocalTicks());
    }
    // RefreshAll stops at the first entry that is not due and InsertRunning searches by halves, so
    // both need this order. A stable sort keeps timers with equal expiry in their saved order.
    std::stable_sort(_timeManagerSO->RunningTimers.begin(), _timeManagerSO->RunningTimers.end(),
                     [](const Entry& a, const Entry& b) { return a->_expireTicks < b->_expireTicks; });
}

// Running and paused timers share one dictionary, so pausing and unpausing move an entry between
// lists without touching it.
void LocalTimerManager::FillIndexes() {
    for (const Entry& entry : _timeManagerSO->ExpiredTimers) _expiredTimersDict[entry->ID()] = entry;
    for (const Entry& entry : _timeManagerSO->RunningTimers) _activeTimersDict[entry->ID()] = entry;
    for (const Entry& entry : _timeManagerSO->PausedTimers) _activeTimersDict[entry->ID()] = entry;
}

void LocalTimerManager::Update() {
    // A negative interval turns the checks by frame off; 0 and 1 check on every update.
    if (UpdateInterval < 0) return;
    if (UpdateInterval > 1) {
        // With an interval of 3, two updates return here with the counter at 1 and 2, and the
        // third resets it and checks.
        if (++_frameCounter < UpdateInterval) return;
        _frameCounter = 0;
    }
    RefreshAll();
}

// ---- Expiry ----

bool LocalTimerManager::IsDue(const TimerInfoSO& entry, std::int64_t now) const {
    // The expiry moment itself counts as due, so a timer of zero length can expire in the same
    // tick.
    return !entry.IsPaused() && now >= entry._expireTicks;
}

// Moves a due entry from running to expired, then calls the refresh signal and after it the
// actions of its id. It returns true only if this call did the move. The caller must pass its own
// pointer copy, not a reference into the list or dictionary, because both elements are erased
// while the entry is still in use. With saveFirst false the caller has to save afterwards.
bool LocalTimerManager::ExpireEntry(const Entry& entry, bool saveFirst) {
    if (!entry || !IsDue(*entry, GetCurrentLocalTicks())) return false;
    // Only an entry of this store: one that was removed is not brought back.
    auto active = _activeTimersDict.find(entry->ID());
    // Comparing the pointer as well as the id matters: an old handle must not expire a newer timer
    // created under the same id.
    if (active == _activeTimersDict.end() || active->second != entry) return false;
    entry->_isExpired = true;
    _expiredTimersDict[entry->ID()] = entry;
    _activeTimersDict.erase(active);
    _timeManagerSO->ExpiredTimers.push_back(entry);
    Take(_timeManagerSO->RunningTimers, entry.get());
    if (saveFirst) Save();
    Dispatch(TimerRefreshEvent::Expired, entry);
    // Looked up after the signal, so an action that a signal listener has just added for this id
    // is called too.
    auto callbacks = _onExpiredTimerSignalsDict.find(entry->ID());
    if (callbacks != _onExpiredTimerSignalsDict.end()) {
        // A copy: an action may add or remove actions of this id.
        ExpiredCallback callback = callbacks->second;
        callback.Execute(entry);
    }
    return true;
}

// Expires due timers one at a time and searches from the front again after each, because listeners
// may have changed the list. The store is saved once at the end, after one GlobalRefresh, and
// neither happens when nothing expired.
void LocalTimerManager::RefreshAll() {
    if (!_timeManagerSO) return;
    // Timers inserted during this check get a higher serial and are left for a later one. If the
    // serial is 5 here and a listener restarts a timer of zero length, that timer gets 6 and is
    // skipped; without this the loop could go on forever.
    const std::uint64_t checkStart = _insertSerial;
    bool expired = false;
    for (;;) {
        const std::int64_t now = GetCurrentLocalTicks();
        Entry next;
        for (const Entry& entry : _timeManagerSO->RunningTimers) {
            // The list is sorted, so no later entry can be due either.
            if (!IsDue(*entry, now)) break;
            if (entry->_insertSerial <= checkStart) {
                next = entry;
                break;
            }
        }
        // ExpireEntry reads the clock again and may refuse the entry; leaving the loop then avoids
        // picking the same one endlessly.
        if (!next || !ExpireEntry(next, false)) break;
        expired = true;
    }
    if (!expired) return;
    Dispatch(TimerRefreshEvent::GlobalRefresh, nullptr);
    Save();
}

bool LocalTimerManager::RefreshTimerInfo(const TimerPtr& entry) {
    // An entry of another class, or null, becomes a null pointer here, which ExpireEntry answers
    // with false.
    return ExpireEntry(std::dynamic_pointer_cast<TimerInfoSO>(entry), true);
}

void LocalTimerManager::SetAllExpired() {
    if (!_timeManagerSO) return;
    const std::int64_t now = GetCurrentLocalTicks();
    // Giving every entry the same moment keeps the list sorted. Paused timers are not touched.
    for (const Entry& entry : _timeManagerSO->RunningTimers) entry->_expireTicks = now;
    RefreshAll();
}

// ---- Starting and changing ----

void LocalTimerManager::InsertRunning(const Entry& entry) {
    TimerList& running = _timeManagerSO->RunningTimers;
    // The entry goes behind those of equal expiry, so ties expire in the order inserted: into
    // expiries 10, 20, 20, 30 a new 20 goes in just before the 30. The entry must be out of the
    // list already and carry its final expiry.
    auto at = std::upper_bound(running.begin(), running.end(), entry->_expireTicks,
                               [](std::int64_t ticks, const Entry& e) { return ticks < e->_expireTicks; });
    entry->_insertSerial = ++_insertSerial;
    running.insert(at, entry);
}

ITimerManager::TimerPtr LocalTimerManager::CreateTimer(const std::string& id, float durationSeconds,
                                                       std::optional<std::string> param) {
    if (id.empty() || !_timeManagerSO) return nullptr;
    // Computed before any list is touched, so a duration that raises an error leaves the old timer
    // as it was.
    const std::int64_t expireTicks = TimerTicks::After(GetCurrentLocalTicks(), durationSeconds);
    Entry entry;
    TimerList& running = _timeManagerSO->RunningTimers;
    TimerList& paused = _timeManagerSO->PausedTimers;
    TimerList& expired = _timeManagerSO->ExpiredTimers;
    // An id is in at most one list, so the search stops at the first hit. The entry is taken out
    // before its expiry changes, and is then reused, so pointers held by callers show the
    // restarted timer.
    if (std::size_t i = IndexOf(running, id); i < running.size()) {
        entry = running[i];
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (std::size_t j = IndexOf(paused, id); j < paused.size()) {
        entry = paused[j];
        paused.erase(paused.begin() + static_cast<std::ptrdiff_t>(j));
    } else if (std::size_t k = IndexOf(expired, id); k < expired.size()) {
        entry = expired[k];
        expired.erase(expired.begin() + static_cast<std::ptrdiff_t>(k));
        // Only an entry from the expired list can carry these flags, and they must be cleared or
        // listeners would take the running timer for an expired one.
        entry->_isExpired = false;
        entry->_isConsumed = false;
    }
    if (entry) {
        entry->_param = std::move(param);
        entry->_expireTicks = expireTicks;
        entry->_duration = durationSeconds;
        entry->_pauseTicks = 0;
    } else {
        entry = std::make_shared<TimerInfoSO>(id, std::move(param), durationSeconds, expireTicks);
    }
    InsertRunning(entry);
    // Both dictionaries are set whichever list the entry came from: it must be gone from the
    // expired one and present in the active one.
    _expiredTimersDict.erase(id);
    _activeTimersDict[id] = entry;
    Save();
    Dispatch(TimerRefreshEvent::Added, entry);
    return entry;
}

ITimerManager::TimerPtr LocalTimerManager::CreateTimer(const std::string& id, base::runtime::TimeSpan duration,
                                                       std::optional<std::string> param) {
    return CreateTimer(id, static_cast<float>(duration.TotalSeconds()), std::move(param));
}

ITimerManager::TimerPtr LocalTimerManager::PauseRunningTimer(const std::string& id) {
    if (!_timeManagerSO) return nullptr;
    TimerList& running = _timeManagerSO->RunningTimers;
    const std::size_t i = IndexOf(running, id);
    if (i == running.size()) return nullptr;
    Entry entry = running[i];
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    // The expiry is left alone; the time left is the distance from this moment to it, and it stays
    // fixed while paused.
    entry->_pauseTicks = GetCurrentLocalTicks();
    _timeManagerSO->PausedTimers.push_back(entry);
    Save();
    Dispatch(TimerRefreshEvent::Updated, entry);
    return entry;
}

ITimerManager::TimerPtr LocalTimerManager::UnpauseTimer(const std::string& id) {
    if (!_timeManagerSO) return nullptr;
    TimerList& paused = _timeManagerSO->PausedTimers;
    const std::size_t i = IndexOf(paused, id);
    if (i == paused.size()) return nullptr;
    Entry entry = paused[i];
    paused.erase(paused.begin() + static_cast<std::ptrdiff_t>(i));
    // Shifts the expiry by the length of the pause. With expiry 1000, paused at 400 and resumed at
    // 900, it becomes 1500, so the 600 ticks left at the pause are left again. The pause moment
    // must be read before it is reset below.
    entry->_expireTicks = TimerTicks::Clamp(entry->_expireTicks + (GetCurrentLocalTicks() - entry->_pauseTicks));
    entry->_pauseTicks = 0;
    InsertRunning(entry);
    Save();
    Dispatch(TimerRefreshEvent::Updated, entry);
    return entry;
}

LocalTimerManager::Entry LocalTimerManager::FindActive(const std::string& id) const {
    auto it = _activeTimersDict.find(id);
    return it == _activeTimersDict.end() ? nullptr : it->second;
}

// The id must be active, as the entry is used without a test; the callers check this first. No
// expiry is done here, so a timer moved into the past waits for the next check.
bool LocalTimerManager::ChangeActive(const std::string& id, std::int64_t expireTicks, float duration) {
    Entry entry = FindActive(id);
    entry->_expireTicks = expireTicks;
    entry->_duration = duration;
    // A running entry is taken out and put back to keep the list sorted. A paused one is not found
    // there and stays in its own list, which has no order to keep.
    if (Take(_timeManagerSO->RunningTimers, entry.get())) InsertRunning(entry);
    Save();
    Dispatch(TimerRefreshEvent::Updated, entry);
    return true;
}

bool LocalTimerManager::IncreaseActiveTimer(const std::string& id, float seconds) {
    Entry entry = FindActive(id);
    if (!entry) {
        TimerTicks::Of(seconds); // a bad duration is an error whether or not the id is known
        return false;
    }
    return ChangeActive(id, TimerTicks::After(entry->_expireTicks, seconds), entry->_duration + seconds);
}

bool LocalTimerManager::DecreaseActiveTimer(const std::string& id, float seconds) {
    Entry entry = FindActive(id);
    if (!entry) {
        TimerTicks::Of(seconds);
        return false;
    }
    return ChangeActive(id, TimerTicks::Before(entry->_expireTicks, seconds), entry->_duration - seconds);
}

bool LocalTimerManager::ChangeActiveTimerDuration(const std::string& id, float durationSeconds) {
    // Done before the lookup, so a bad duration is an error for an unknown id too.
    const std::int64_t expireTicks = TimerTicks::After(GetCurrentLocalTicks(), durationSeconds);
    if (!FindActive(id)) return false;
    return ChangeActive(id, expireTicks, durationSeconds);
}

bool LocalTimerManager::ChangeActiveTimerParam(const std::string& id, std::optional<std::string> param) {
    Entry entry = FindActive(id);
    if (!entry) return false;
    entry->_param = std::move(param);
    Save();
    Dispatch(TimerRefreshEvent::Updated, entry);
    return true;
}

bool LocalTimerManager::ExpireRunningTimer(const std::string& id, bool expireImmediately) {
    Entry entry = FindActive(id);
    if (!entry || entry->IsPaused()) return false;
    entry->_expireTicks = GetCurrentLocalTicks();
    // Moves the entry forward to its new place; left behind a timer that is not due, RefreshAll
    // would never reach it.
    if (Take(_timeManagerSO->RunningTimers, entry.get())) InsertRunning(entry);
    // Makes the next update check at once instead of waiting out the interval: with 3, the counter
    // goes to 4 and passes the test in Update.
    _frameCounter = UpdateInterval;
    // ExpireEntry saves by itself on success, so the save below is for the case where the expiry
    // is left to a later check.
    if (expireImmediately && ExpireEntry(entry, true)) return true;
    Save();
    return true;
}

bool LocalTimerManager::ExpirePausedTimer(const std::string& id, bool unpause, bool expireImmediately) {
    Entry entry = FindActive(id);
    if (!entry || !entry->IsPaused()) return false;
    if (unpause) {
        // Unpausing shifts the expiry first, and the next call then overrides it with the current
        // moment, so the order of the two matters.
        UnpauseTimer(id);
        ExpireRunningTimer(id, expireImmediately);
        return true;
    }
    const std::int64_t now = GetCurrentLocalTicks();
    // Equal expiry and pause moments leave exactly zero ticks, and a later unpause makes the timer
    // due at once.
    entry->_expireTicks = now;
    entry->_pauseTicks = now;
    Save();
    Dispatch(TimerRefreshEvent::Updated, entry);
    return true;
}

bool LocalTimerManager::ExpireActiveTimer(const std::string& id, bool unpause, bool expireImmediately) {
    // The first call refuses a paused timer without changing anything, so only one of the two
    // acts.
    return ExpireRunningTimer(id, expireImmediately) || ExpirePausedTimer(id, unpause, expireImmediately);
}

// ---- Removing and clearing ----

bool LocalTimerManager::RemoveExpiredTimer(const std::string& id) {
    auto it = _expiredTimersDict.find(id);
    if (it == _expiredTimersDict.end()) return false;
    Entry entry = it->second;
    _expiredTimersDict.erase(it);
    Take(_timeManagerSO->ExpiredTimers, entry.get());
    // The entry has left both list and dictionary before the signal, so a listener that looks the
    // id up, or creates it anew, meets a consistent store.
    Save();
    Dispatch(TimerRefreshEvent::Disposed, entry);
    return true;
}

bool LocalTimerManager::RemoveActiveTimer(const std::string& id) {
    Entry entry = FindActive(id);
    if (!entry) return false;
    _activeTimersDict.erase(id);
    // An active entry is in one of these two lists; the paused list is searched only when the
    // running one did not have it.
    if (!Take(_timeManagerSO->RunningTimers, entry.get())) Take(_timeManagerSO->PausedTimers, entry.get());
    Save();
    Dispatch(TimerRefreshEvent::Disposed, entry);
    return true;
}

bool LocalTimerManager::RemoveTimer(const std::string& id) { return RemoveExpiredTimer(id) || RemoveActiveTimer(id); }

// No Disposed signal is raised for the entries, so components that hold one are not told.
void LocalTimerManager::ClearAllExpiredTimers() {
    if (!_timeManagerSO) return;
    _timeManagerSO->ExpiredTimers.clear();
    _expiredTimersDict.clear();
    Save();
}

void LocalTimerManager::ClearAllActiveTimers() {
    if (!_timeManagerSO) return;
    _timeManagerSO->RunningTimers.clear();
    _timeManagerSO->PausedTimers.clear();
    _activeTimersDict.clear();
    Save();
}

// Each half saves on its own. The registered actions stay, so they also apply to timers created
// later.
void LocalTimerManager::Clear() {
    ClearAllExpiredTimers();
    ClearAllActiveTimers();
}

// ---- Listeners ----

void LocalTimerManager::AddExpiredTimerListener(const std::string& id, const TimerAction& action) {
    if (!action) return;
    // Creates the id's action list on first use, whether or not such a timer exists.
    _onExpiredTimerSignalsDict[id].AddAction(action);
}

void LocalTimerManager::RemoveExpiredTimerListener(const std::string& id, const TimerAction& action) {
    auto it = _onExpiredTimerSignalsDict.find(id);
    if (it != _onExpiredTimerSignalsDict.end()) it->second.RemoveAction(action);
}

void LocalTimerManager::Dispatch(TimerRefreshEvent event, const Entry& entry) {
    _onRefreshSignal.Dispatch(event, entry);
}

// ---- Reading ----

ITimerManager::TimerPtr LocalTimerManager::GetTimerInfo(const std::string& id) {
    if (Entry entry = FindActive(id)) {
        // The entry is returned even if this call expires it, so the caller sees its new state.
        ExpireEntry(entry, true);
        return entry;
    }
    return GetExpiredTimerInfo(id);
}

ITimerManager::TimerPtr LocalTimerManager::GetActiveTimerInfo(const std::string& id) {
    Entry entry = FindActive(id);
    // A timer that expires during this read is still returned, so test IsExpired on the result.
    if (entry) ExpireEntry(entry, true);
    return entry;
}

ITimerManager::TimerPtr LocalTimerManager::GetExpiredTimerInfo(const std::string& id) {
    // No check is run here: a timer that is due but still in the running list gives null.
    auto it = _expiredTimersDict.find(id);
    return it == _expiredTimersDict.end() ? nullptr : it->second;
}

void LocalTimerManager::GetUnconsumedExpiredTimers(const TimerAction& action) {
    if (!action || !_timeManagerSO) return;
    // A copy: an action may restart or remove timers; an entry that left the expired list is skipped.
    const TimerList expired = _timeManagerSO->ExpiredTimers;
    for (const Entry& entry : expired) {
        // The action's target may be destroyed by an earlier call.
        if (!action.IsTargetAlive()) return;
        // An earlier action may have consumed, removed or restarted this timer; the pointer
        // comparison also skips an id that now belongs to another entry.
        if (entry->IsConsumed() || GetExpiredTimerInfo(entry->ID()) != entry) continue;
        action(entry);
    }
}

void LocalTimerManager::GetRunningTimersWithPrefix(std::string_view prefix, TimerInfoList& list) {
    if (!_timeManagerSO) return;
    for (const Entry& entry : _timeManagerSO->RunningTimers) {
        if (StartsWith(entry->ID(), prefix)) list.push_back(entry);
    }
}

void LocalTimerManager::GetExpiredTimersWithPrefix(std::string_view prefix, TimerInfoList& list) {
    if (!_timeManagerSO) return;
    for (const Entry& entry : _timeManagerSO->ExpiredTimers) {
        if (StartsWith(entry->ID(), prefix)) list.push_back(entry);
    }
}

void LocalTimerManager::GetTimersWithPrefix(std::string_view prefix, TimerInfoList& list) {
    GetRunningTimersWithPrefix(prefix, list);
    GetExpiredTimersWithPrefix(prefix, list);
}

std::int64_t LocalTimerManager::ReferenceTicks(const TimerInfoSO& entry) {
    // A paused timer is measured from its pause moment, which freezes the time left.
    return entry.IsPaused() ? entry._pauseTicks : GetCurrentLocalTicks();
}

bool LocalTimerManager::GetRemainingTicks(const std::string& id, std::int64_t& ticks) {
    Entry entry = FindActive(id);
    if (!entry) {
        ticks = std::numeric_limits<std::int64_t>::max();
        return false;
    }
    // Can be zero or negative for a timer that is due but has not been checked yet.
    ticks = entry->_expireTicks - ReferenceTicks(*entry);
    return true;
}

bool LocalTimerManager::GetRemainingTicks(const TimerPtr& entry, std::int64_t& ticks) {
    // Unlike the id form, this also answers for an expired entry, giving zero or less as long as
    // the clock has not gone back. A null pointer ends in the branch below.
    auto* stored = dynamic_cast<TimerInfoSO*>(entry.get());
    if (!stored) {
        ticks = std::numeric_limits<std::int64_t>::max();
        return false;
    }
    ticks = stored->_expireTicks - ReferenceTicks(*stored);
    return true;
}

bool LocalTimerManager::GetRemainingTimeSpan(const std::string& id, base::runtime::TimeSpan& span) {
    std::int64_t ticks = 0;
    const bool found = GetRemainingTicks(id, ticks);
    // The largest tick value reported for a missing timer is not passed on; the span becomes zero,
    // so only the return value tells missing from finished.
    span = found ? base::runtime::TimeSpan(ticks) : base::runtime::TimeSpan::Zero;
    return found;
}

bool LocalTimerManager::GetRemainingTimeSpan(const TimerPtr& entry, base::runtime::TimeSpan& span) {
    std::int64_t ticks = 0;
    const bool found = GetRemainingTicks(entry, ticks);
    span = found ? base::runtime::TimeSpan(ticks) : base::runtime::TimeSpan::Zero;
    return found;
}

bool LocalTimerManager::IsTimerActive(const std::string& id) {
    // A full check first, so a due timer is not reported as active. It may run listeners and save,
    // here and in the three queries below.
    RefreshAll();
    return _activeTimersDict.contains(id);
}

bool LocalTimerManager::IsTimerRunning(const std::string& id) {
    RefreshAll();
    Entry entry = FindActive(id);
    return entry && !entry->IsPaused();
}

bool LocalTimerManager::IsTimerPaused(const std::string& id) {
    RefreshAll();
    Entry entry = FindActive(id);
    return entry && entry->IsPaused();
}

bool LocalTimerManager::IsTimerExpired(const std::string& id) {
    RefreshAll();
    return _expiredTimersDict.contains(id);
}

bool LocalTimerManager::IsTimerDefined(const std::string& id) {
    // No check is needed, since expiry only moves an entry from one dictionary to the other.
    return _expiredTimersDict.contains(id) || _activeTimersDict.contains(id);
}

// ---- Clock and store ----

base::runtime::DateTime LocalTimerManager::GetCurrentLocalDateTime() { return base::runtime::DateTime::Now(); }
base::runtime::DateTime LocalTimerManager::GetCurrentUtcDateTime() { return base::runtime::DateTime::UtcNow(); }
// Expiry and pause moments are all compared in these local ticks; a UTC value mixed in would be
// off by the zone's offset.
std::int64_t LocalTimerManager::GetCurrentLocalTicks() { return GetCurrentLocalDateTime().Ticks(); }
std::int64_t LocalTimerManager::GetCurrentUtcTicks() { return GetCurrentUtcDateTime().Ticks(); }

void LocalTimerManager::Save() {
    // There is no store when the save id was refused in Awake, and the timers then live only in
    // memory.
    if (_timeManagerDS) _timeManagerDS->Save();
}

} // namespace quarnis
