#pragma once
// A task that tests something and answers Success or Failure. Under a composite with a conditional
// abort it is also ticked again while later branches run (ConditionalAborts.h).

#include "platform/behaviour/Task.h"

namespace platform::behaviour {

class Conditional : public Task {
public:
    TaskKind Kind() const final { return TaskKind::Conditional; }
};

} // namespace platform::behaviour
