#pragma once
// Claimers combined: a tree is granted leaf by leaf, each leaf by the first claimer that takes it.
// Claimed nodes are skipped, so a partly granted tree can be retried without granting anything twice.

#include "economy/rewards/ARewardClaimer.h"
#include "economy/rewards/IRewardClaimer.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class MultiRewardClaimer : public ARewardClaimer {
public:
    using ClaimerList = std::vector<std::shared_ptr<IRewardClaimer>>;

    // None after Dispose.
    std::shared_ptr<ClaimerList> RewardClaimers;

    // A new empty list.
    MultiRewardClaimer() : RewardClaimers(std::make_shared<ClaimerList>()) {}
    // Keeps that very list object.
    explicit MultiRewardClaimer(std::shared_ptr<ClaimerList> rewardClaimers)
        : RewardClaimers(std::move(rewardClaimers)) {}
    // A new list holding the claimer.
    explicit MultiRewardClaimer(std::shared_ptr<IRewardClaimer> rewardClaimer)
        : RewardClaimers(std::make_shared<ClaimerList>(ClaimerList{std::move(rewardClaimer)})) {}

    // An EmptyRewardInstance, a reward one claimer can grant, a multi instance whose every child is
    // fully claimable (none or no children: true), a holder whose instance is. Null is false.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // An EmptyRewardInstance is marked claimed. Otherwise the first claimer that grants it ends the call;
    // a multi instance claims every unclaimed child (all are tried, even after a failure) and is marked
    // claimed exactly when all of them were; a holder is marked claimed when its instance was granted.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // Drops the list; the claimers themselves are not disposed.
    void Dispose() override { RewardClaimers = nullptr; }
};

} // namespace quarnis
