#include "runs/ui/RunRewardsDoubler.h"

#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/RewardUtils.h"

#include "economy/records/IRewardInstance.h"

namespace quarnis {

std::shared_ptr<MultiRewardInstance> RunRewardsDoubler::Double(MultiRewardInstance& runRewards) {
    // Both copies are taken before the total changes, and each from the total as it was.
    const std::shared_ptr<IRewardInstance> shown = runRewards.GetCopy(true);
    const std::shared_ptr<IRewardInstance> granted = runRewards.GetCopy(true);

    auto extra = std::make_shared<MultiRewardInstance>();
    RewardUtils::ForEachLeaf(granted, [&](const std::shared_ptr<IRewardInstance>& leaf) {
        leaf->SetIsClaimed(false);
        CurrencyRewardsExtensionMethods::SimplifyAndAdd(*extra, leaf);
    });
    // The shown copies keep their flags: they stand for what the extra reward grants.
    RewardUtils::ForEachLeaf(shown, [&](const std::shared_ptr<IRewardInstance>& leaf) {
        CurrencyRewardsExtensionMethods::SimplifyAndAdd(runRewards, leaf);
    });
    return extra;
}

} // namespace quarnis
