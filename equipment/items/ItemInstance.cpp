#include "equipment/items/ItemInstance.h"

#include "equipment/items/ItemRewardInstance.h"

namespace quarnis {

std::string ItemInstance::LootItemName() const {
    return definition ? definition->NameLocalized().ToString() : std::string();
}

std::shared_ptr<engine::Sprite> ItemInstance::LootItemIcon() const { return definition ? definition->Icon() : nullptr; }

std::shared_ptr<IRewardInstance> ItemInstance::CreateItemReward(const std::shared_ptr<ILootItem>& self) const {
    if (self.get() != this) return nullptr;
    return std::make_shared<ItemRewardInstance>(std::static_pointer_cast<ItemInstance>(self));
}

} // namespace quarnis
