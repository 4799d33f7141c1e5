#pragma once
// A task that does something: the leaves of a tree.

#include "platform/behaviour/Task.h"

namespace platform::behaviour {

class Action : public Task {
public:
    TaskKind Kind() const final { return TaskKind::Action; }
};

} // namespace platform::behaviour
