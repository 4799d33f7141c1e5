#pragma once
// How a spawner picks the units of a batch from its templates.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class SpawnMode : std::int32_t { AllUnits = 0, RandomFromUnits = 1 };

PLATFORM_REFLECT_ENUM(SpawnMode, AllUnits, RandomFromUnits);

} // namespace quarnis
