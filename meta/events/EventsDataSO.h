#pragma once
// The save object of the "eventsdata" storage: whether the events system is unlocked, the current
// daily task and each task's count of starts. Every write is written at the end of the frame.

#include "meta/dailytasks/DailyTaskSaveData.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <map>
#include <memory>
#include <string>

namespace quarnis {

class DailyTaskDefinition;

class EventsDataSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {
        _systemUnlocked = false;
        _currentDailyTaskID.clear();
        _dailyTasksData.clear();
    }

    bool SystemUnlocked() const { return _systemUnlocked; }
    void SetSystemUnlocked(bool unlocked);

    const std::string& CurrentDailyTaskID() const { return _currentDailyTaskID; }
    // Also written at the end of the frame, so that the current task is not lost at quit.
    void SetCurrentDailyTaskID(const std::string& taskID);
    // The daily task of the saved id through the event definitions of the global data; none without
    // an id, for an id that is unknown or that names another kind of event.
    std::shared_ptr<DailyTaskDefinition> CurrentDailyTask() const;
    void SetCurrentDailyTask(const DailyTaskDefinition& task);
    // A task without an entry gets one with 0, which marks the object dirty.
    int DailyTaskStartCount(const std::string& taskID);
    void SetDailyTaskStartCount(const std::string& taskID, int startCount);

    template <class V>
    void JsonMembers(V& v) {
        v("_systemUnlocked", _systemUnlocked);
        v("_currentDailyTaskID", _currentDailyTaskID);
        v("_dailyTasksData", _dailyTasksData);
    }

private:
    bool _systemUnlocked = false;
    std::string _currentDailyTaskID;
    std::map<std::string, DailyTaskSaveData> _dailyTasksData;
};

} // namespace quarnis
