#pragma once
// Success of its child becomes Failure and Failure becomes Success.

#include "platform/behaviour/Decorator.h"

namespace platform::behaviour {

class Inverter : public Decorator {
public:
    TaskStatus Decorate(TaskStatus childStatus) override {
        if (childStatus == TaskStatus::Success) return TaskStatus::Failure;
        if (childStatus == TaskStatus::Failure) return TaskStatus::Success;
        return childStatus;
    }
};

} // namespace platform::behaviour
