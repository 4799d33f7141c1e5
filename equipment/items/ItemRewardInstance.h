#pragma once
// A reward of one item; the inventory takes it in when it is claimed. Once claimed it carries the display
// handle of the granted item. In JSON "ItemRew" with "ItemSO" (left out when there is no item).

#include "equipment/items/ItemInstance.h"

#include "runs/loot/ILootItem.h"

#include "economy/rewards/IRewardComparable.h"
#include "economy/rewards/IUpdateItemDisplayValue.h"

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include "base/json/JsonTypeHooks.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemRewardInstance : public ARewardInstance, public ILootItemReward, public IRewardComparable {
public:
    ItemRewardInstance() = default;
    explicit ItemRewardInstance(std::shared_ptr<InventorySystem::ItemInstance> item) : _item(std::move(item)) {}

    // A new item object whatever the deep flag (claim windows show the copy beside the owned item), with
    // the same claimed flag and display handle.
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override;
    // Another item reward whose item has the same definition and the same current rarity.
    bool RewardEquals(const IRewardComparable* other) const override;

    const std::shared_ptr<InventorySystem::ItemInstance>& Item() const { return _item; }
    std::shared_ptr<ILootItem> LootItem() const override { return _item; }
    const std::shared_ptr<IUpdateItemDisplayValue>& UpdateItemDisplayValue() const { return _updateItemDisplayValue; }
    void SetUpdateItemDisplayValue(std::shared_ptr<IUpdateItemDisplayValue> value) {
        _updateItemDisplayValue = std::move(value);
    }

    template <class V>
    void JsonMembers(V& v) {
        ARewardInstance::JsonMembers(v);
        v("ItemSO", _item);
    }

    // Writes "ItemSO" only when there is an item; reads as the members say.
    static const base::json::JsonTypeHooks JsonHooks;

private:
    std::shared_ptr<InventorySystem::ItemInstance> _item;
    std::shared_ptr<IUpdateItemDisplayValue> _updateItemDisplayValue;
};

} // namespace quarnis
