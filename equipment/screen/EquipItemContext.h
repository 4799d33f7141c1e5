#pragma once
// The context of the item window and of the windows opened from it: the item, and whether it sits in a
// slot (false when made from the item alone).

#include "equipment/items/ItemInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class EquipItemContext {
public:
    explicit EquipItemContext(std::shared_ptr<InventorySystem::ItemInstance> item, bool equipped = false)
        : Item(std::move(item)), Equipped(equipped) {}

    std::shared_ptr<InventorySystem::ItemInstance> Item;
    bool Equipped = false;
};

} // namespace quarnis
