#pragma once
// A drop of one owned item: rare, shining and large on the ground; in a cell, the item's icon, name and
// rarity, with the number of duplicates.

#include "runs/loot/ILootItem.h"
#include "runs/loot/LootResource.h"

#include <memory>
#include <string>

namespace quarnis {

class LootResourceEquipment : public LootResource {
public:
    static constexpr const char* JsonType = "EquipDrop";
    static constexpr float Size = 2.0f;

    LootResourceEquipment(std::shared_ptr<ILootItem> item, bool isRare);
    // What a read of a written drop starts from: no item, not rare.
    LootResourceEquipment() : LootResourceEquipment(nullptr, false) {}

    std::shared_ptr<ILootItem> EquipmentItem;

    int GetAmount() const override { return _duplicateCount; }
    void SetAmount(int amount) override { _duplicateCount = amount; }
    // A reward holding the item itself; none without an item.
    std::shared_ptr<IRewardInstance> CreateRewardInstance() override;
    std::string LootName() const override;
    std::shared_ptr<engine::Sprite> DisplaySprite() const override;
    engine::Color GetRarityColor() const override;
    const ILootRarity* ItemRarity() const override;
    const char* JsonTypeName() const override { return JsonType; }

private:
    int _duplicateCount = 1;
};

} // namespace quarnis
