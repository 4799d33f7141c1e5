#pragma once
// The save object of the "equipment" storage: the unequipped items in the order they were added
// ("_inventory") and the equipped-items table of slots to items ("_equippedItems", in its saved order;
// an entry may hold no item). Every write marks the object dirty for the end of the frame. Items are
// identified by reference.

#include "equipment/inventory/SlotNameTable.h"
#include "equipment/items/ItemInstance.h"

#include "runs/run/SlotItemPair.h"

#include "persistence/conditions/ItemSlotType.h"
#include "persistence/storage/AJsonSaveObjectDirty.h"

#include "base/runtime/Members.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class EquipmentSO : public AJsonSaveObjectDirty {
public:
    using ItemPtr = std::shared_ptr<InventorySystem::ItemInstance>;
    using Table = std::vector<SlotItemPair>;

    void WriteDefaults() override;

    // A copy of the unequipped items.
    std::vector<ItemPtr> Inventory() const { return _inventory; }
    // The list itself, for walks that must not copy it.
    const std::vector<ItemPtr>& InventoryItems() const { return _inventory; }
    // Reorders the unequipped items in place (a stable sort); the set does not change, so nothing is
    // marked for writing: the next write takes the order.
    template <class Less>
    void SortInventory(Less less) {
        std::stable_sort(_inventory.begin(), _inventory.end(), less);
    }
    const Table& EquippedItems() const { return _equippedItems; }

    void AddItemToInventory(const ItemPtr& item);
    // Out of the list (first occurrence) and out of every slot that holds it (the entries stay).
    void DestroyItem(const ItemPtr& item);
    // Every slot holding the item is set to none.
    void UnEquipItem(const ItemPtr& item);
    // Nothing for Undefined. The slot's item goes back to the list, the given item leaves it, and the slot
    // holds the given item (or none). Other slots are not looked at.
    void SetEquippedItem(ItemSlotType slot, const ItemPtr& item);
    bool TryGetEquippedItem(ItemSlotType slot, ItemPtr& item) const;
    // One pair per table entry, in table order, entries without an item included.
    std::vector<SlotItemPair> GetAllEquipped() const { return _equippedItems; }
    // The first entry holding this very item; Undefined and false without one.
    bool IsItemEquipped(const InventorySystem::ItemInstance& item, ItemSlotType& slot) const;
    // Drops from the list the first occurrence of every item that is also equipped.
    void FixDuplicateItemsProblem();
    // The load-time validation: the legacy slot moved, empty and unresolved items removed (with a
    // warning naming their saved ids), the rest repaired, empty table entries dropped.
    void ValidateItems();

    template <class V>
    void JsonMembers(V& v) {
        v("_inventory", _inventory);
        v.Property(
            "_equippedItems", [this] { return ToSlotNames(); },
            [this](const SlotNameTable& table) { FromSlotNames(table); });
    }

private:
    SlotNameTable ToSlotNames() const;
    void FromSlotNames(const SlotNameTable& table);
    void MarkDirty();
    SlotItemPair* Entry(ItemSlotType slot);
    void RemoveFromList(const ItemPtr& item);

    std::vector<ItemPtr> _inventory;
    Table _equippedItems;
    // Saved member names that named no slot, warned about by the validation.
    std::vector<std::string> _droppedSlotNames;
};

} // namespace quarnis
