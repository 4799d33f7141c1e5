#pragma once
// A priority-ordered list of popup tasks run one at a time. An execution works through a copy of the
// list taken when it starts; tasks added or removed meanwhile change the list only. A task that throws
// from Execute is skipped. The asset lives as long as the process, so a game boot ends a running
// execution: the windows it waited for are gone without a close.

#include "view/game/AQueueableTask.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

class TaskQueue : public engine::Asset {
public:
    using TaskPtr = std::shared_ptr<AQueueableTask>;

    TaskQueue() = default;
    ~TaskQueue() override;

    // Appends, then sorts the whole list by ascending priority, keeping the order of equal ones; until
    // the first addition the list keeps its authored order. A null task is std::invalid_argument.
    void AddTask(const TaskPtr& task);
    // AddTask, and the task leaves the list when it finishes: every place it was given this way.
    void AddOnceTask(const TaskPtr& task);
    // Removes the first occurrence.
    void RemoveTask(const TaskPtr& task);

    // False while executing; otherwise starts an execution (one with no tasks ends at once).
    bool TryStartExecution();
    bool IsExecuting() const { return _executing; }
    base::signals::Signal<>& ExecutingFinished() { return _executingFinished; }

    const std::vector<TaskPtr>& Tasks() const { return tasks; }

    template <class V>
    void Fields(V& v) {
        v("tasks", tasks);
    }

private:
    void RunNextTask();
    void OnTaskFinished();
    void EndExecution();
    void Listen(AQueueableTask& task, bool listen);
    void OnGameBooting();

    std::vector<TaskPtr> tasks;
    std::vector<TaskPtr> _currentRunningTasks;
    std::size_t _nextTaskIndex = 0;
    TaskPtr _currentTask;
    bool _executing = false;
    base::signals::Signal<> _executingFinished;
    // How often each task waiting to finish was given to AddOnceTask.
    struct OnceAdds {
        std::weak_ptr<AQueueableTask> task;
        int count = 0;
    };
    std::vector<OnceAdds> _onceAdds;
};

} // namespace quarnis
