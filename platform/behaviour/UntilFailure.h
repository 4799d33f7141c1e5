#pragma once
// Runs its child again (from the next tick) until it fails; then succeeds.

#include "platform/behaviour/Decorator.h"

namespace platform::behaviour {

class UntilFailure : public Decorator {
public:
    void OnChildExecuted(TaskStatus status) override { _last = status; }
    bool RunChildAgain() override { return _last != TaskStatus::Failure; }
    TaskStatus Decorate(TaskStatus childStatus) override {
        (void)childStatus;
        return TaskStatus::Success;
    }

private:
    TaskStatus _last = TaskStatus::Inactive;
};

} // namespace platform::behaviour
