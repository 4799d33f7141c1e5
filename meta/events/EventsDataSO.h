#pragma once
// The save object of the "eventsdata" storage: the current daily task and each task's count of
// starts. Every write is written at the end of the frame.

#include "meta/dailytasks/DailyTaskSaveData.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <map>
#include <string>

namespace quarnis {

class EventsDataSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {
        _currentDailyTaskID.clear();
        _dailyTasksData.clear();
    }

    const std::string& CurrentDailyTaskID() const { return _currentDailyTaskID; }
    void SetCurrentDailyTaskID(const std::string& taskID);
    // A task without an entry gets one with 0, which marks the object dirty.
    int DailyTaskStartCount(const std::string& taskID);
    void SetDailyTaskStartCount(const std::string& taskID, int startCount);

    template <class V>
    void JsonMembers(V& v) {
        v("_currentDailyTaskID", _currentDailyTaskID);
        v("_dailyTasksData", _dailyTasksData);
    }

private:
    std::string _currentDailyTaskID;
    std::map<std::string, DailyTaskSaveData> _dailyTasksData;
};

} // namespace quarnis
