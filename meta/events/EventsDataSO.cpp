/*
 * Keeps the events' progress in the save and marks the object dirty whenever a member changes.
 * Only task ids are stored; CurrentDailyTask turns the saved id into a definition through the
 * global data on each call.
 */
#include "meta/events/EventsDataSO.h"

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/events/EventDefinitionsTranslator.h"

#include "persistence/globaldata/GlobalData.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

namespace quarnis {
namespace {

// The save data registry makes its "eventsdata" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<EventsDataSO>(SaveData::Slot::EventsData);
    return true;
}();

} // namespace

void EventsDataSO::SetSystemUnlocked(bool unlocked) {
    _systemUnlocked = unlocked;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

std::shared_ptr<DailyTaskDefinition> EventsDataSO::CurrentDailyTask() const {
    if (_currentDailyTaskID.empty()) return nullptr;
    const std::shared_ptr<EventDefinitionsTranslator> events = GlobalData::Get<EventDefinitionsTranslator>();
    std::shared_ptr<DailyTaskDefinition> task;
    // The typed lookup leaves task null when it finds no match, so callers must expect null even
    // with an id saved.
    if (events) events->TryGetDefinition<DailyTaskDefinition>(_currentDailyTaskID, task);
    return task;
}

void EventsDataSO::SetCurrentDailyTask(const DailyTaskDefinition& task) { SetCurrentDailyTaskID(task.UniqueID()); }

void EventsDataSO::SetCurrentDailyTaskID(const std::string& taskID) {
    _currentDailyTaskID = taskID;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

int EventsDataSO::DailyTaskStartCount(const std::string& taskID) {
    // One step finds or inserts the entry. Only an insertion marks the object dirty, so asking
    // again for the same task causes no further write.
    const auto [entry, added] = _dailyTasksData.try_emplace(taskID);
    if (added) SetDirty(DirtyFlag::OnEndOfFrame);
    return entry->second.startCount;
}

void EventsDataSO::SetDailyTaskStartCount(const std::string& taskID, int startCount) {
    // Creates the entry when the task has none yet.
    _dailyTasksData[taskID].startCount = startCount;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
