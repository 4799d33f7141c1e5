#pragma once
// How a run ended.

#include "platform/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class RunResultType : std::int32_t { Completed = 0, Died = 1, Surrender = 2, Disconnect = 3, Error = 4 };
PLATFORM_REFLECT_ENUM(RunResultType, Completed, Died, Surrender, Disconnect, Error);

} // namespace quarnis
