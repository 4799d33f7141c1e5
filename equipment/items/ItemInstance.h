#pragma once
// An owned item: a definition made at a rarity, level and grade. A run's drop reads it through the loot
// item it implements.

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "runs/loot/ILootItem.h"

#include "economy/records/IRewardInstance.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class ItemInstance : public ILootItem {
public:
    ItemInstance(std::shared_ptr<ItemDefinition> definition, std::shared_ptr<ItemRarityDefinition> rarity, int level,
                 int grade)
        : definition(std::move(definition)), rarity(std::move(rarity)), level(level), grade(grade) {}

    std::shared_ptr<ItemDefinition> definition;
    std::shared_ptr<ItemRarityDefinition> rarity;
    int level = 1;
    int grade = 0;

    std::string LootItemName() const override;
    std::shared_ptr<engine::Sprite> LootItemIcon() const override;
    const ILootRarity* LootItemRarity() const override { return rarity.get(); }
    int LootItemLevel() const override { return level; }
    std::shared_ptr<IRewardInstance> CreateItemReward(const std::shared_ptr<ILootItem>& self) const override;
};

} // namespace quarnis
