#pragma once
// The timer store: every timer in exactly one of three lists. Expired timers in the order they
// expired, running timers by ascending expiry (equal expiries in insert order), paused timers in the
// order they were paused.

#include "economy/timers/TimerInfoSO.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <memory>
#include <vector>

namespace quarnis {

class TimeManagerSO : public AJsonSaveObjectDirty {
public:
    using TimerList = std::vector<std::shared_ptr<TimerInfoSO>>;

    TimerList ExpiredTimers;
    TimerList RunningTimers;
    TimerList PausedTimers;

    void WriteDefaults() override {
        ExpiredTimers.clear();
        RunningTimers.clear();
        PausedTimers.clear();
    }

    template <class V>
    void JsonMembers(V& v) {
        v("ExpiredTimers", ExpiredTimers);
        v("RunningTimers", RunningTimers);
        v("PausedTimers", PausedTimers);
    }
};

} // namespace quarnis
