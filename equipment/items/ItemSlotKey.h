#pragma once
// The stat-modifier key of an equipped item: its slot's name. The names are built once, with the
// slot enum's reflection, so applying modifiers makes no text.

#include "persistence/conditions/ItemSlotType.h"

#include <string_view>

namespace quarnis {

inline std::string_view ItemSlotKey(ItemSlotType slot) { return base::runtime::EnumName(slot); }

} // namespace quarnis
