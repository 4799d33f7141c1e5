/*
 * Holds a saved inventory list and a table of equipped items, and moves items between the two.
 * Equipping returns the slot's old item to the list and takes the new one out of it. The table is
 * converted to and from slot names, and names that fit no slot are kept until ValidateItems
 * reports them. ValidateItems also empties the legacy slot and removes items that are no longer
 * valid.
 */
#include "equipment/inventory/EquipmentSO.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace quarnis {

namespace {

// The save data registry makes its "equipment" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<EquipmentSO>(SaveData::Slot::Equipment);
    return true;
}();

constexpr const char* kLog = "[EquipmentSO] ";

std::string SavedId(const std::shared_ptr<ASavedDefinition>& definition) {
    return definition ? "'" + definition->SaveID() + "'" : std::string("none");
}

void WarnRemoved(const InventorySystem::ItemInstance& item, const char* where) {
    engine::Log::Warning(std::string(kLog) + "An item " + where + " was removed: its definition " +
                         SavedId(item.Definition()) + " or its rarity " + SavedId(item.Rarity()) +
                         " no longer resolves");
}

} // namespace

void EquipmentSO::WriteDefaults() {
    _inventory.clear();
    _equippedItems.clear();
    _droppedSlotNames.clear();
}

void EquipmentSO::MarkDirty() { SetDirty(DirtyFlag::OnEndOfFrame); }

SlotItemPair* EquipmentSO::Entry(ItemSlotType slot) {
    for (SlotItemPair& entry : _equippedItems)
        if (entry.Slot == slot) return &entry;
    return nullptr;
}

// Erases the first match only; an item that is not listed changes nothing. Marking dirty is left
// to the callers.
void EquipmentSO::RemoveFromList(const ItemPtr& item) {
    const auto found = std::find(_inventory.begin(), _inventory.end(), item);
    if (found != _inventory.end()) _inventory.erase(found);
}

void EquipmentSO::AddItemToInventory(const ItemPtr& item) {
    _inventory.push_back(item);
    MarkDirty();
}

void EquipmentSO::DestroyItem(const ItemPtr& item) {
    RemoveFromList(item);
    // The slot's entry stays in the table, empty; lookups treat it as nothing equipped.
    for (SlotItemPair& entry : _equippedItems)
        if (entry.Item == item) entry.Item = nullptr;
    MarkDirty();
}

void EquipmentSO::UnEquipItem(const ItemPtr& item) {
    // Walks a copy because SetEquippedItem writes to the table. The item ends up back in the
    // inventory.
    const Table copy = _equippedItems;
    for (const SlotItemPair& entry : copy)
        if (entry.Item && entry.Item == item) SetEquippedItem(entry.Slot, nullptr);
}

void EquipmentSO::SetEquippedItem(ItemSlotType slot, const ItemPtr& item) {
    if (slot == ItemSlotType::Undefined) return;
    SlotItemPair* entry = Entry(slot);
    // The old item goes into the list before the new one comes out. Equipping the item the slot
    // already holds thus adds it and removes it again; the other way round it would end up both
    // listed and equipped.
    if (entry != nullptr && entry->Item) _inventory.push_back(entry->Item);
    if (item) RemoveFromList(item);
    // The list may have grown: find the entry again before writing it.
    entry = Entry(slot);
    if (entry != nullptr) {
        entry->Item = item;
    } else {
        _equippedItems.emplace_back(slot, item);
    }
    MarkDirty();
}

bool EquipmentSO::TryGetEquippedItem(ItemSlotType slot, ItemPtr& item) const {
    for (const SlotItemPair& entry : _equippedItems) {
        if (entry.Slot == slot && entry.Item) {
            item = entry.Item;
            return true;
        }
    }
    // Clears the caller's pointer on failure, so no earlier item is left in it.
    item = nullptr;
    return false;
}

bool EquipmentSO::IsItemEquipped(const InventorySystem::ItemInstance& item, ItemSlotType& slot) const {
    for (const SlotItemPair& entry : _equippedItems) {
        if (entry.Item.get() == &item) {
            slot = entry.Slot;
            return true;
        }
    }
    slot = ItemSlotType::Undefined;
    return false;
}

// Where an item is both equipped and listed, the equipped one wins and one listing of it goes.
void EquipmentSO::FixDuplicateItemsProblem() {
    for (const SlotItemPair& entry : _equippedItems)
        if (entry.Item) RemoveFromList(entry.Item);
    MarkDirty();
}

void EquipmentSO::ValidateItems() {
    for (const std::string& name : _droppedSlotNames)
        engine::Log::Warning(std::string(kLog) + "The saved equipped item under \"" + name +
                             "\" was dropped: that names no equipment slot");
    _droppedSlotNames.clear();

    // The legacy slot: its item goes to the amulet slot only when the table has no amulet entry at all.
    ItemPtr necklace;
    if (TryGetEquippedItem(ItemSlotType::Necklace, necklace)) {
        // Read before the table changes, and before the empty entries are erased below: an empty
        // amulet entry counts too. The item then stays in the inventory, where emptying the
        // necklace slot has put it.
        const bool hadAmulet = Entry(ItemSlotType::Amulet) != nullptr;
        SetEquippedItem(ItemSlotType::Necklace, nullptr);
        if (!hadAmulet) SetEquippedItem(ItemSlotType::Amulet, necklace);
    }

    // Nulls go first, since the loop below dereferences each item.
    _inventory.erase(std::remove(_inventory.begin(), _inventory.end(), nullptr), _inventory.end());
    // The copy keeps the loop and the reference given to DestroyItem valid while the real list
    // shrinks.
    for (const ItemPtr& item : std::vector<ItemPtr>(_inventory)) {
        if (item->IsValid()) {
            item->FixProperties();
        } else {
            WarnRemoved(*item, "in the inventory");
            DestroyItem(item);
        }
    }

    _equippedItems.erase(std::remove_if(_equippedItems.begin(), _equippedItems.end(),
                                        [](const SlotItemPair& entry) { return !entry.Item; }),
                         _equippedItems.end());
    for (const SlotItemPair& entry : Table(_equippedItems)) {
        if (entry.Item->IsValid()) {
            entry.Item->FixProperties();
        } else {
            WarnRemoved(*entry.Item, ("equipped in " + std::string(base::runtime::EnumName(entry.Slot))).c_str());
            // Leaves an empty entry behind, as the erase of empty entries has already run.
            DestroyItem(entry.Item);
        }
    }
    MarkDirty();
}

SlotNameTable EquipmentSO::ToSlotNames() const {
    SlotNameTable table;
    for (const SlotItemPair& entry : _equippedItems)
        table.insert_or_assign(std::string(base::runtime::EnumName(entry.Slot)), entry.Item);
    return table;
}

void EquipmentSO::FromSlotNames(const SlotNameTable& table) {
    _equippedItems.clear();
    for (const auto& [name, item] : table) {
        ItemSlotType slot = ItemSlotType::Undefined;
        // The name of Undefined may parse, yet it is refused as well, in line with
        // SetEquippedItem.
        if (!base::runtime::TryParseEnum(name, slot) || slot == ItemSlotType::Undefined) {
            _droppedSlotNames.push_back(name);
            continue;
        }
        _equippedItems.emplace_back(slot, item);
    }
}

} // namespace quarnis
