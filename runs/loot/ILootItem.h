#pragma once
// What an equipment drop reads of an owned item, and how it finds the items among a room's reward. The
// equipment's items and item rewards implement them.

#include "runs/loot/ILootRarity.h"

#include "economy/records/IRewardInstance.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class ILootItem {
public:
    virtual ~ILootItem() = default;
    // The translated name of the item's definition.
    virtual std::string LootItemName() const = 0;
    virtual std::shared_ptr<engine::Sprite> LootItemIcon() const = 0;
    // The current rarity; none when the item has none.
    virtual const ILootRarity* LootItemRarity() const = 0;
    virtual int LootItemLevel() const = 0;
    // A reward of the item itself; `self` is the shared owner of this item (the reward shares it), and
    // any other object gives none.
    virtual std::shared_ptr<IRewardInstance> CreateItemReward(const std::shared_ptr<ILootItem>& self) const = 0;
};

// A reward leaf of one item.
class ILootItemReward {
public:
    virtual ~ILootItemReward() = default;
    virtual std::shared_ptr<ILootItem> LootItem() const = 0;
};

} // namespace quarnis
