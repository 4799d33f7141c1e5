#pragma once
// What a task's update step answers, and the state of a task that is not running (Inactive: it has not
// run since the tree started, or it was ended by an abort or a stop).

#include "base/runtime/EnumReflection.h"

namespace platform::behaviour {

enum class TaskStatus { Inactive, Failure, Success, Running };
PLATFORM_REFLECT_ENUM(TaskStatus, Inactive, Failure, Success, Running);

} // namespace platform::behaviour
