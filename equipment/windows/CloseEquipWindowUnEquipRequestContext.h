#pragma once
// The item window's result when it closed through its unequip button: the item to unequip.

#include "equipment/items/ItemInstance.h"

#include <memory>

namespace quarnis {

class CloseEquipWindowUnEquipRequestContext {
public:
    std::shared_ptr<InventorySystem::ItemInstance> Item;
};

} // namespace quarnis
