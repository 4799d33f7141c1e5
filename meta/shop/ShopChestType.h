#pragma once
// The shop's chests that have a free video and a key. Stored by number.

namespace quarnis {

enum class ShopChestType { Rare = 0, Legendary = 1, Ultimate = 2 };

} // namespace quarnis
