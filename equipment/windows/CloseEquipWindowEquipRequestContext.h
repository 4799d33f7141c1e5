#pragma once
// The item window's result when it closed through its equip button: the item to equip.

#include "equipment/items/ItemInstance.h"

#include <memory>

namespace quarnis {

class CloseEquipWindowEquipRequestContext {
public:
    std::shared_ptr<InventorySystem::ItemInstance> Item;
};

} // namespace quarnis
