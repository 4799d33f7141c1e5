#pragma once
// Running for ever.

#include "platform/behaviour/Action.h"

namespace platform::behaviour {

class Idle : public Action {
public:
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

} // namespace platform::behaviour
