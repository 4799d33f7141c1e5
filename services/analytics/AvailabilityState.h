#pragma once
// Whether an analytics provider may be used: not yet known, ready, or never.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class AvailabilityState { Uninitialized = 0, Initialized = 1, Failed = 2 };
PLATFORM_REFLECT_ENUM(AvailabilityState, Uninitialized, Initialized, Failed);

} // namespace quarnis
