/*
 * Wraps an owned item as a drop: name, icon, rarity and reward are asked of the item on each call,
 * and each query has a fallback for a drop without an item.
 */
#include "runs/loot/LootResourceEquipment.h"

#include <utility>

namespace quarnis {

LootResourceEquipment::LootResourceEquipment(std::shared_ptr<ILootItem> item, bool isRare)
    : EquipmentItem(std::move(item)) {
    ShineActive = true;
    OnGroundSize = Size;
    IsRare = isRare;
}

// The item is handed its own shared pointer, so the reward can share ownership of it.
std::shared_ptr<IRewardInstance> LootResourceEquipment::CreateRewardInstance() {
    return EquipmentItem ? EquipmentItem->CreateItemReward(EquipmentItem) : nullptr;
}

std::string LootResourceEquipment::LootName() const {
    return EquipmentItem ? EquipmentItem->LootItemName() : std::string();
}

std::shared_ptr<engine::Sprite> LootResourceEquipment::DisplaySprite() const {
    return EquipmentItem ? EquipmentItem->LootItemIcon() : nullptr;
}

// Goes through ItemRarity, so a missing item and an item without rarity both give white.
engine::Color LootResourceEquipment::GetRarityColor() const {
    const ILootRarity* rarity = ItemRarity();
    return rarity != nullptr ? rarity->Color() : engine::Color::White();
}

const ILootRarity* LootResourceEquipment::ItemRarity() const {
    return EquipmentItem ? EquipmentItem->LootItemRarity() : nullptr;
}

} // namespace quarnis
