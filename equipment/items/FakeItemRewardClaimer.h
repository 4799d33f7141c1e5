#pragma once
// The preview claimer of item rewards: every item reward is claimable, and a claim hands the reward an
// item pocket and raises it without the inventory taking anything.

#include "equipment/items/UpdatedItemCollector.h"

#include "economy/rewards/IItemRewardClaimer.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class FakeItemRewardClaimer : public IItemRewardClaimer {
public:
    // Any item reward, whatever its item; false for none and every other kind.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // False for a claimed reward or one of another kind; else the reward gets a new pocket as its display
    // handle, the pocket is raised and the reward is marked claimed.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // Drops every subscriber of the event.
    void Dispose() override { _onSilentClaim.RemoveAllListeners(); }

    SilentClaimEvent& OnSilentClaimEvent() override { return _onSilentClaim; }
    UpdatedItemCollector GetNewUpdatedItemCollector() { return UpdatedItemCollector(*this); }

private:
    SilentClaimEvent _onSilentClaim;
};

} // namespace quarnis
