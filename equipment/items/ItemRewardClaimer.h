#pragma once
// The claimer of item rewards: adds the item to the inventory, hands the leaf a new display handle and
// raises it with OnSilentClaimEvent (in the normal and the silent use alike).

#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/UpdatedItemCollector.h"

#include "economy/rewards/IItemRewardClaimer.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class ItemRewardClaimer : public IItemRewardClaimer {
public:
    // Exactly the item rewards.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // False, changing nothing, for a claimed reward, one of another kind, one without an item or whose item
    // no longer resolves, or an item the inventory could not take (no inventory service).
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // Removes the event's handlers.
    void Dispose() override { _onSilentClaim.RemoveAllListeners(); }

    SilentClaimEvent& OnSilentClaimEvent() override { return _onSilentClaim; }
    UpdatedItemCollector GetNewUpdatedItemCollector() { return UpdatedItemCollector(*this); }

protected:
    // Whether the item reached its owner.
    virtual bool GrantItem(const std::shared_ptr<InventorySystem::ItemInstance>& item);

private:
    SilentClaimEvent _onSilentClaim;
};

} // namespace quarnis
