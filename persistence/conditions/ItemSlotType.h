#pragma once
// The equipment slots an item may be equipped in. A member's name is also the slot's text: the key of
// the stat modifiers an equipped item sets and of the saved equipped-items table.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ItemSlotType {
    Undefined = 0,
    Weapon = 1,
    Armor = 2,
    Amulet = 3,
    RingLeft = 4,
    RingRight = 5,
    Pet = 6,
    Boots = 7,
    Necklace = 103,
};
PLATFORM_REFLECT_ENUM(ItemSlotType, Undefined, Weapon, Armor, Amulet, RingLeft, RingRight, Pet, Boots, Necklace);

} // namespace quarnis
