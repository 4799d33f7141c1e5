#pragma once
// The kinds of connecting trap: a trap joins only partners of its own kind.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class ConnectingTrapType : std::int32_t { Lightning = 0, Fire = 1 };
PLATFORM_REFLECT_ENUM(ConnectingTrapType, Lightning, Fire);

} // namespace quarnis
