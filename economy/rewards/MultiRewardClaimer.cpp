/*
 * Grants a reward tree by recursion: the claimers are offered a node whole, and only if none takes
 * it is the node opened as a multi instance or a holder and its content tried the same way. The
 * check and the claim follow the same order of cases, but only the claim changes the tree.
 */
#include "economy/rewards/MultiRewardClaimer.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/IRewardInstanceHolder.h"

#include "economy/records/IMultiRewardInstance.h"

namespace quarnis {

bool MultiRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    if (!rewardInstance) return false;
    if (dynamic_cast<const EmptyRewardInstance*>(rewardInstance.get()) != nullptr) return true;
    // Without a list, as after Dispose, only empty rewards and the structure around them can still
    // succeed.
    if (RewardClaimers) {
        for (const auto& claimer : *RewardClaimers)
            if (claimer && claimer->IsFullyClaimable(rewardInstance)) return true;
    }
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(rewardInstance.get())) {
        const std::shared_ptr<RewardInstanceList>& children = multi->Rewards();
        if (!children) return true;
        for (std::size_t i = 0; i < children->size(); ++i)
            if (!IsFullyClaimable((*children)[i])) return false;
        return true;
    }
    if (const auto* holder = dynamic_cast<const IRewardInstanceHolder*>(rewardInstance.get()))
        return IsFullyClaimable(holder->RewardInstance());
    return false;
}

bool MultiRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    if (!rewardInstance) return false;
    if (dynamic_cast<const EmptyRewardInstance*>(rewardInstance.get()) != nullptr) {
        rewardInstance->SetIsClaimed(true);
        return true;
    }
    if (RewardClaimers) {
        for (const auto& claimer : *RewardClaimers)
            if (claimer && claimer->TryClaim(rewardInstance)) return true;
    }
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(rewardInstance.get())) {
        bool result = true;
        // Held here, so that a claimer that rebuilds the list cannot free what is being walked.
        const std::shared_ptr<RewardInstanceList> children = multi->Rewards();
        if (children) {
            for (std::size_t i = 0; i < children->size(); ++i) {
                const std::shared_ptr<IRewardInstance> child = (*children)[i];
                if (child && child->IsClaimed()) continue;
                // TryClaim stands left of && so that it runs even when result is already false.
                // Outcomes true, false, true leave result false, yet the third child is granted. A
                // null child counts as a failure.
                result = TryClaim(child) && result;
            }
        }
        // No children leaves result true. After a failure the granted children keep their own
        // marks, which is what lets a retry skip them.
        rewardInstance->SetIsClaimed(result);
        return result;
    }
    if (const auto* holder = dynamic_cast<const IRewardInstanceHolder*>(rewardInstance.get())) {
        if (!TryClaim(holder->RewardInstance())) return false;
        rewardInstance->SetIsClaimed(true);
        return true;
    }
    return false;
}

} // namespace quarnis
