#pragma once
// Runs its child again (from the next tick) until it succeeds; then succeeds.

#include "platform/behaviour/Decorator.h"

namespace platform::behaviour {

class UntilSuccess : public Decorator {
public:
    void OnChildExecuted(TaskStatus status) override { _last = status; }
    bool RunChildAgain() override { return _last != TaskStatus::Success; }

private:
    TaskStatus _last = TaskStatus::Inactive;
};

} // namespace platform::behaviour
