#pragma once
// The daily tasks' rotation: one task of the list per period (a local day by default), chosen from the
// local clock so that every device picks the same task on the same date. The period timer's end (or its
// loss) starts the next period, which clears the new task's count of starts. A loadable service found
// under its own type; it registers before its first rotation.

#include "meta/dailytasks/DailyTaskDefinition.h"

#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "core/data/UTimeSpan.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace quarnis {

class DailyTasksManager : public ALoadableServiceManager<DailyTasksManager> {
public:
    using TaskPtr = std::shared_ptr<DailyTaskDefinition>;

    // A duration of zero or below rotates nothing.
    Vanto::DataStructures::UTimeSpan taskDuration{base::runtime::TimeSpan::FromDays(1)};
    std::vector<TaskPtr> definitions;
    // Follows the period timer, whose id is designer-set.
    std::shared_ptr<TimerListener> timerListener = std::make_shared<TimerListener>();

    // Carries the new current task.
    base::signals::Signal<const TaskPtr&> CurrentTaskChanged;

    // The task of the saved id; none before the save is loaded, for an unknown id or another kind of
    // event.
    TaskPtr CurrentTask() const;
    // Makes the task of the current period current (clearing its count), runs the period timer anew to
    // the period's end, updates every task's state and reports the change.
    void UpdateTasks();
    // Every definition's state, in list order.
    void UpdateStates();

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("taskDuration", taskDuration);
        v("definitions", definitions);
        v("timerListener", timerListener);
    }

protected:
    bool OnLoadedCalledManually() const override { return true; }
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    void OnTimerStateChanged(TimerState state);

    // The listener the service subscribed to, so that it leaves the one it joined.
    std::shared_ptr<TimerListener> _listened;
    // The rotation's own timer changes come back through the listener; they start no second rotation.
    bool _rotating = false;
};

} // namespace quarnis
