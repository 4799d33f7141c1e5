#pragma once
// One entry of the equipped-items table: a slot and the item in it (possibly none). The run service
// reads the table through IEquippedItems; the equipment service builds it.

#include "persistence/conditions/ItemSlotType.h"

#include <memory>
#include <utility>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

struct SlotItemPair {
    SlotItemPair(ItemSlotType slot, std::shared_ptr<InventorySystem::ItemInstance> item)
        : Slot(slot), Item(std::move(item)) {}

    ItemSlotType Slot;
    std::shared_ptr<InventorySystem::ItemInstance> Item;

    bool operator==(const SlotItemPair&) const = default;
};

} // namespace quarnis
