#pragma once
// A reward of one item; the inventory takes it in when it is claimed. Once claimed it carries the display
// handle of the granted item.

#include "equipment/items/ItemInstance.h"

#include "runs/loot/ILootItem.h"

#include "economy/rewards/IUpdateItemDisplayValue.h"

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemRewardInstance : public ARewardInstance, public ILootItemReward {
public:
    explicit ItemRewardInstance(std::shared_ptr<InventorySystem::ItemInstance> item) : _item(std::move(item)) {}

    // The display handle is not copied: it belongs to the claim that made it.
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override {
        auto copy = std::make_shared<ItemRewardInstance>(
            deepCopy && _item ? std::make_shared<InventorySystem::ItemInstance>(*_item) : _item);
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }

    const std::shared_ptr<InventorySystem::ItemInstance>& Item() const { return _item; }
    std::shared_ptr<ILootItem> LootItem() const override { return _item; }
    const std::shared_ptr<IUpdateItemDisplayValue>& UpdateItemDisplayValue() const { return _updateItemDisplayValue; }
    void SetUpdateItemDisplayValue(std::shared_ptr<IUpdateItemDisplayValue> value) {
        _updateItemDisplayValue = std::move(value);
    }

private:
    std::shared_ptr<InventorySystem::ItemInstance> _item;
    std::shared_ptr<IUpdateItemDisplayValue> _updateItemDisplayValue;
};

} // namespace quarnis
