/*
 * Turns an item reward into an owned item. TryClaim checks the reward, grants its item, attaches a
 * display handle, raises the event and finally marks the reward as claimed.
 */
#include "equipment/items/ItemRewardClaimer.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemPocket.h"

#include "core/services/Services.h"

namespace quarnis {

bool ItemRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    return dynamic_cast<const ItemRewardInstance*>(rewardInstance.get()) != nullptr;
}

bool ItemRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    auto reward = std::dynamic_pointer_cast<ItemRewardInstance>(rewardInstance);
    // All checks come before any change, and the claimed test keeps a repeated call from granting
    // the item twice.
    if (!reward || reward->IsClaimed() || !reward->Item() || !reward->Item()->IsValid()) return false;
    // Granting comes first, so a failure leaves the reward unclaimed, without a handle, and open
    // to another try.
    if (!GrantItem(reward->Item())) return false;
    auto handle = std::make_shared<ItemPocket>(reward);
    // Stored before the event is raised, so handlers can already find the handle on the reward.
    reward->SetUpdateItemDisplayValue(handle);
    _onSilentClaim.Dispatch(this, handle);
    reward->SetIsClaimed(true);
    return true;
}

bool ItemRewardClaimer::GrantItem(const std::shared_ptr<InventorySystem::ItemInstance>& item) {
    // Without the equipment service the item would be lost while the reward reads as claimed.
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return false;
    inventory->AddItemToInventory(item);
    return true;
}

} // namespace quarnis
