/*
 * Stands in for a real claim of an item reward: a cast picks out item rewards, and a claim hands
 * out a pocket, announces it and only then sets the claimed mark.
 */
#include "equipment/items/FakeItemRewardClaimer.h"

#include "equipment/items/ItemPocket.h"
#include "equipment/items/ItemRewardInstance.h"

namespace quarnis {

bool FakeItemRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    return dynamic_cast<const ItemRewardInstance*>(rewardInstance.get()) != nullptr;
}

bool FakeItemRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    auto reward = std::dynamic_pointer_cast<ItemRewardInstance>(rewardInstance);
    if (!reward || reward->IsClaimed()) return false;
    auto pocket = std::make_shared<ItemPocket>(reward);
    reward->SetUpdateItemDisplayValue(pocket);
    // Subscribers get the pocket while the reward still reads as unclaimed.
    _onSilentClaim.Dispatch(this, pocket);
    reward->SetIsClaimed(true);
    return true;
}

} // namespace quarnis
