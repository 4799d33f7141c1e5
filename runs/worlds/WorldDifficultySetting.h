#pragma once
// The difficulty a classic run is played on: each has its own list of worlds.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class WorldDifficultySetting { Normal = 0, Hard = 1 };
PLATFORM_REFLECT_ENUM(WorldDifficultySetting, Normal, Hard);

} // namespace quarnis
