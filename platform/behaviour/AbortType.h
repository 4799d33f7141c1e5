#pragma once
// Which running branches a composite's conditionals may abort (the rules: ConditionalAborts.h).

#include "base/runtime/EnumReflection.h"

namespace platform::behaviour {

enum class AbortType { None, Self, LowerPriority, Both };
PLATFORM_REFLECT_ENUM(AbortType, None, Self, LowerPriority, Both);

} // namespace platform::behaviour
