#pragma once
// The context of the new-rarity summary: the item at its new rarity and the materials its merge gave
// back.

#include "economy/records/MultiRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

class NewRarityContext {
public:
    NewRarityContext(std::shared_ptr<InventorySystem::ItemInstance> item,
                     std::shared_ptr<MultiRewardInstance> materials)
        : CurrentItem(std::move(item)), MaterialReturn(std::move(materials)) {}

    std::shared_ptr<InventorySystem::ItemInstance> CurrentItem;
    std::shared_ptr<MultiRewardInstance> MaterialReturn;
};

} // namespace quarnis
