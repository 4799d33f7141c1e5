#pragma once
// How a run ended.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class RunResultType { Completed = 0, Died = 1, Surrender = 2, Disconnect = 3, Error = 4 };
PLATFORM_REFLECT_ENUM(RunResultType, Completed, Died, Surrender, Disconnect, Error);

} // namespace quarnis
