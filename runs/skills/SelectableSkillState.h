#pragma once
// The look of a selectable skill card; the state behaviour's states are named after these values.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class SelectableSkillState : std::int32_t { Empty = 0, Regular = 1, Selected = 2, Disabled = 3 };
PLATFORM_REFLECT_ENUM(SelectableSkillState, Empty, Regular, Selected, Disabled);

} // namespace quarnis
