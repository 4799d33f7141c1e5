/*
 * Keeps two values between calls, the index of the next child to run and the status of the last
 * one that ended. OnChildExecuted updates both, and CanExecute reads them to decide whether
 * another child may run. Start and end both reset them, so no run sees the state of an earlier
 * one.
 */
#pragma once
// Runs its children in order until one fails: Failure then, else Success (also with no children).

#include "platform/behaviour/Composite.h"

namespace platform::behaviour {

class Sequence : public Composite {
public:
    void OnStart() override { Reset(); }
    void OnEnd() override { Reset(); }
    int CurrentChildIndex() override { return _current; }
    bool CanExecute() override { return _current < ChildCount() && _last != TaskStatus::Failure; }
    void OnChildExecuted(int childIndex, TaskStatus status) override {
        // With three children, the end of child 1 makes this 2; after child 2 it is 3, which
        // equals the child count and stops the run.
        _current = childIndex + 1;
        _last = status;
    }
    void OnConditionalAbort(int childIndex) override {
        _current = childIndex;
        // Clears a stored Failure too; otherwise CanExecute would stay false and the rewound child
        // could not run.
        _last = TaskStatus::Inactive;
    }
    TaskStatus Result(TaskStatus lastChildStatus) override {
        return lastChildStatus == TaskStatus::Inactive ? TaskStatus::Success : lastChildStatus;
    }

private:
    void Reset() {
        _current = 0;
        _last = TaskStatus::Inactive;
    }
    int _current = 0;
    TaskStatus _last = TaskStatus::Inactive;
};

} // namespace platform::behaviour
