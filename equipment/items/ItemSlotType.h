#pragma once
// The equipment slots of the player character.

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
    Necklace = 103
};

} // namespace quarnis
