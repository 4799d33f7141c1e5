#pragma once
// What a Togglable does to its target's visibility on a state.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class VisibilityChange { Ignore = 0, Activate = 1, Deactivate = 2, Enable = 3, Disable = 4 };
PLATFORM_REFLECT_ENUM(VisibilityChange, Ignore, Activate, Deactivate, Enable, Disable);

} // namespace quarnis
