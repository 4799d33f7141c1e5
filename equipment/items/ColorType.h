#pragma once
// Which colour of a rarity to use.

#include "base/runtime/EnumReflection.h"

#include <cstdint>

namespace quarnis {

enum class ColorType : std::int32_t { Default = 0, TextLight = 1, TextDark = 2 };
PLATFORM_REFLECT_ENUM(ColorType, Default, TextLight, TextDark);

} // namespace quarnis
