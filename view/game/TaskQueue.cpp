/*
 * Runs tasks one after another, starting the next when the current one raises TaskFinished.
 * TryStartExecution copies the list and RunNextTask walks the copy; OnTaskFinished moves it on,
 * while an interrupt, a game boot or the end of the copy leads to EndExecution. The finish and
 * interrupt listeners belong on the current task, so a step that leaves a task takes them off
 * first.
 */
#include "view/game/TaskQueue.h"

#include "core/services/AGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(TaskQueue, "Quarnis.TaskQueue", "Quarnis", engine::Asset);

namespace {

using Callback = base::signals::Signal<>::Callback;

// Tells the queue's once-task removal apart from its other listeners.
constexpr char kRemoveOnceTaskTag = 0;

} // namespace

TaskQueue::~TaskQueue() {
    // The boot listener is there only during an execution. ExecutingFinished is not raised from
    // here.
    if (_executing) AGame::GameBootingStarted().RemoveListener(Callback::Bind(this, &TaskQueue::OnGameBooting));
    if (_currentTask) Listen(*_currentTask, false);
}

void TaskQueue::AddTask(const TaskPtr& task) {
    if (!task) throw std::invalid_argument("A queue task cannot be null.");
    tasks.push_back(task);
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskPtr& a, const TaskPtr& b) {
        // Null entries of an authored list go last.
        if (!a || !b) return a && !b;
        return a->Priority() < b->Priority();
    });
}

void TaskQueue::AddOnceTask(const TaskPtr& task) {
    AddTask(task);
    std::erase_if(_onceAdds, [](const OnceAdds& adds) { return adds.task.expired(); });
    auto adds =
        std::find_if(_onceAdds.begin(), _onceAdds.end(), [&task](const OnceAdds& a) { return a.task.lock() == task; });
    if (adds != _onceAdds.end()) {
        // Listening already: its one removal takes every place.
        ++adds->count;
        return;
    }
    _onceAdds.push_back(OnceAdds{task, 1});
    // Held weakly: the callback is stored in the task's own signal, where a strong pointer would
    // let the task keep itself alive.
    std::weak_ptr<AQueueableTask> weak = task;
    // Bound to the queue's life: a queue destroyed first is never called.
    const base::runtime::DelegateIdentity identity(static_cast<const TaskQueue*>(this), &kRemoveOnceTaskTag);
    task->TaskFinished().AddOnce(Callback::FromLambda(identity, [this, weak] {
        auto finished = weak.lock();
        if (!finished) return;
        auto found = std::find_if(_onceAdds.begin(), _onceAdds.end(),
                                  [&finished](const OnceAdds& a) { return a.task.lock() == finished; });
        if (found == _onceAdds.end()) return;
        // After two AddOnceTask calls for one task the count is 2, so two places are removed. With
        // the entry gone, a later AddOnceTask listens afresh.
        const int count = found->count;
        _onceAdds.erase(found);
        for (int i = 0; i < count; ++i) RemoveTask(finished);
    }));
}

void TaskQueue::RemoveTask(const TaskPtr& task) {
    auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found != tasks.end()) tasks.erase(found);
}

bool TaskQueue::TryStartExecution() {
    if (_executing) return false;
    _executing = true;
    _currentRunningTasks = tasks;
    _nextTaskIndex = 0;
    _currentTask.reset();
    AGame::GameBootingStarted().AddListener(Callback::Bind(this, &TaskQueue::OnGameBooting));
    // Tasks may finish within Execute, so the whole execution can be over by the time true is
    // returned.
    RunNextTask();
    return true;
}

void TaskQueue::RunNextTask() {
    while (_executing && _nextTaskIndex < _currentRunningTasks.size()) {
        // The local pointer keeps the task alive through Execute, even if EndExecution clears the
        // copy and _currentTask meanwhile.
        TaskPtr task = _currentRunningTasks[_nextTaskIndex++];
        if (!task) continue;
        _currentTask = task;
        // Listening starts before Execute because a task may raise its signal from inside it.
        // OnTaskFinished then enters RunNextTask again, and this outer call simply returns once
        // Execute does.
        Listen(*task, true);
        try {
            task->Execute();
            return;
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        } catch (...) {
            engine::Log::Error("A queue task threw a non-standard exception.");
        }
        // Skipped, unless the task already moved the execution on before it threw.
        if (_currentTask != task) return;
        Listen(*task, false);
    }
    if (_executing) EndExecution();
}

void TaskQueue::OnTaskFinished() {
    if (_currentTask) Listen(*_currentTask, false);
    RunNextTask();
}

void TaskQueue::EndExecution() {
    if (_currentTask) Listen(*_currentTask, false);
    _currentTask.reset();
    _currentRunningTasks.clear();
    _nextTaskIndex = 0;
    // The state is cleared before the signal goes out, so a listener may call TryStartExecution at
    // once; with the flag still set it would get false.
    _executing = false;
    AGame::GameBootingStarted().RemoveListener(Callback::Bind(this, &TaskQueue::OnGameBooting));
    _executingFinished.Dispatch();
}

void TaskQueue::Listen(AQueueableTask& task, bool listen) {
    // Removal passes a newly bound callback, so it relies on the same object and method matching
    // the one that was added.
    const Callback finished = Callback::Bind(this, &TaskQueue::OnTaskFinished);
    const Callback interrupted = Callback::Bind(this, &TaskQueue::EndExecution);
    if (listen) {
        task.TaskFinished().AddListener(finished);
        task.InterruptQueueSignal().AddListener(interrupted);
    } else {
        task.TaskFinished().RemoveListener(finished);
        task.InterruptQueueSignal().RemoveListener(interrupted);
    }
}

void TaskQueue::OnGameBooting() {
    if (_executing) EndExecution();
}

} // namespace quarnis
