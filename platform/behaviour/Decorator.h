#pragma once
// A task with one child and a gate. The gate (CanExecute) is asked before the child starts and before
// each of its ticks; when it is closed a running child is ended and the decorator ends with Failure.
// After the child ends the decorator hears its result and may run it again (from the next tick, with
// the gate asked first); its own result is Decorate(the child's last result).

#include "platform/behaviour/ParentTask.h"

#include <string>

namespace platform::behaviour {

class Decorator : public ParentTask {
public:
    TaskKind Kind() const final { return TaskKind::Decorator; }

    virtual bool CanExecute() { return true; }
    virtual void OnChildExecuted(TaskStatus status) { (void)status; }
    virtual bool RunChildAgain() { return false; }
    virtual TaskStatus Decorate(TaskStatus childStatus) { return childStatus; }

    template <class V>
    void Fields(V& v) {
        ParentTask::Fields(v);
        if constexpr (engine::ReadsData<V>) {
            if (ChildCount() != 1) {
                engine::RefuseData(v, "children",
                                   "a decorator has exactly one child, found " + std::to_string(ChildCount()));
            }
        }
    }
};

} // namespace platform::behaviour
