#pragma once
// What a palette item of the room-authoring tool places.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ElementType { Element = 0, RandomUnit = 1, Special = 2, Player = 3, Hole = 4, Wall = 5, SpecificUnit = 6 };
PLATFORM_REFLECT_ENUM(ElementType, Element, RandomUnit, Special, Player, Hole, Wall, SpecificUnit);

} // namespace quarnis
