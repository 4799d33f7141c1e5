#pragma once
// The preview claimer of item rewards: as the item claimer, but nothing reaches the inventory.

#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRewardClaimer.h"

#include <memory>

namespace quarnis {

class FakeItemRewardClaimer : public ItemRewardClaimer {
protected:
    bool GrantItem(const std::shared_ptr<InventorySystem::ItemInstance>&) override { return true; }
};

} // namespace quarnis
