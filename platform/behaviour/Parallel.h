#pragma once
// Runs all its children at once: at the first failure the others are ended and it fails; it succeeds
// when every child has succeeded.

#include "platform/behaviour/Composite.h"

namespace platform::behaviour {

class Parallel : public Composite {
public:
    bool RunsInParallel() const override { return true; }
    void OnStart() override { _failed = false; }
    bool CanExecute() override { return !_failed; }
    void OnChildExecuted(int childIndex, TaskStatus status) override {
        (void)childIndex;
        if (status == TaskStatus::Failure) _failed = true;
    }
    TaskStatus Result(TaskStatus lastChildStatus) override {
        (void)lastChildStatus;
        return _failed ? TaskStatus::Failure : TaskStatus::Success;
    }

private:
    bool _failed = false;
};

} // namespace platform::behaviour
