/*
 * Reads a drop's name and opened sprite from its chest; without one the name is empty and the
 * sprite null.
 */
#include "runs/loot/LootResourceChest.h"

#include <functional>
#include <utility>

namespace quarnis {

// Count stays out, as in Equals: one chest with counts 1 and 3 hashes alike.
std::size_t LootResourceChest::ChestConfig::GetHashCode() const {
    return Chest ? std::hash<const void*>{}(Chest.get()) : 0;
}

LootResourceChest::LootResourceChest(std::shared_ptr<const ILootChest> chest, int amount)
    : _chest(std::move(chest)), _chestAmount(amount) {}

std::string LootResourceChest::LootName() const {
    return _chest ? _chest->ChestNameLocalized().ToString() : std::string();
}

std::shared_ptr<engine::Sprite> LootResourceChest::DisplaySprite() const {
    return _chest ? _chest->ChestSpriteOpened() : nullptr;
}

} // namespace quarnis
