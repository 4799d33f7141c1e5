/*
 * Computes the current period from the clock, makes its task current and keeps a timer running to
 * the period's end. Loading subscribes to that timer and either refreshes the states or rotates;
 * later timer changes lead back to UpdateTasks. The choice itself is recomputed from the time,
 * while the save holds which task is current.
 */
#include "meta/dailytasks/DailyTasksManager.h"

#include "meta/events/EventsDataSO.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/savedata/SaveData.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTasksManager, "Quarnis.DailyTasksManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

DailyTasksManager::TaskPtr DailyTasksManager::CurrentTask() const {
    return SaveData::IsLoaded() ? SaveData::EventsData()->CurrentDailyTask() : nullptr;
}

void DailyTasksManager::UpdateStates() {
    for (const TaskPtr& task : definitions)
        if (task) task->UpdateState();
}

void DailyTasksManager::UpdateTasks() {
    const base::runtime::TimeSpan duration = taskDuration.timeSpan;
    if (duration.Ticks() <= 0 || definitions.empty() || _rotating) return;
    ITimerManager* timers = timerListener ? timerListener->TimerManager() : nullptr;
    const base::runtime::DateTime now =
        timers != nullptr ? timers->GetCurrentLocalDateTime() : base::runtime::DateTime::Now();
    const double elapsed = (now - base::runtime::DateTime::MinValue).TotalSeconds();
    // In 64 bits: a short duration would overflow a 32-bit period number.
    const auto period = static_cast<std::int64_t>(std::floor(elapsed / duration.TotalSeconds()));
    const auto count = static_cast<std::int64_t>(definitions.size());
    // The second modulo keeps the index in range even for a negative period. With three tasks,
    // period 10 gives index 1 and period 11 gives index 2.
    const auto index = static_cast<std::size_t>(((period % count) + count) % count);
    // The end is where the next period begins: at noon, with a duration of one day, the timer
    // below gets 43200 seconds.
    const base::runtime::DateTime end = base::runtime::DateTime::MinValue.AddTicks((period + 1) * duration.Ticks());

    _rotating = true;
    if (timers != nullptr && !timerListener->TimerID().empty()) {
        const std::string& timerID = timerListener->TimerID();
        timers->ExpireActiveTimer(timerID, true, true);
        timers->CreateTimer(timerID, static_cast<float>((end - now).TotalSeconds()));
    }
    const TaskPtr& current = definitions[index];
    // The current task and its cleared count must be in place before UpdateStates, because a
    // task's state depends on both. An empty list entry leaves the saved task as it was.
    if (current && SaveData::IsLoaded()) SaveData::EventsData()->SetCurrentDailyTask(*current);
    if (current) current->ClearData();
    UpdateStates();
    _rotating = false;
    // Sent last, so listeners find the save and the states updated; the task is null for an empty
    // entry.
    CurrentTaskChanged.Dispatch(current);
}

void DailyTasksManager::OnTimerStateChanged(TimerState state) {
    if (state != TimerState::Running && state != TimerState::Undefined) UpdateTasks();
}

engine::Routine DailyTasksManager::ServiceLoadingRoutine() {
    if (!timerListener) timerListener = std::make_shared<TimerListener>();
    timerListener->Enable();
    _listened = timerListener;
    timerListener->SignalOnTimerStateChange().AddListener(
        TimerFollower::StateSignal::Callback::Bind(this, &DailyTasksManager::OnTimerStateChanged));
    // OnLoadedCalledManually returns true, so this call is made here, ahead of any rotation from
    // this routine.
    OnLoaded();
    co_await engine::NextFrame{};
    // A running timer means the period is still on. Rotating now would clear the count of starts
    // already used in it.
    if (timerListener->IsRunning())
        UpdateStates();
    else
        UpdateTasks();
}

void DailyTasksManager::OnDestroy() {
    // Moving the pointer out leaves the member empty, so a second call has nothing to leave.
    if (const std::shared_ptr<TimerListener> listened = std::move(_listened)) {
        listened->SignalOnTimerStateChange().RemoveListener(
            TimerFollower::StateSignal::Callback::Bind(this, &DailyTasksManager::OnTimerStateChanged));
        listened->Disable();
    }
    ALoadableServiceManager<DailyTasksManager>::OnDestroy();
}

} // namespace quarnis
