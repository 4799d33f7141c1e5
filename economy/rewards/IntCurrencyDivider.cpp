/*
 * Reduces a reward to one summed leaf per currency, then passes the bucket list through the single
 * divider once per leaf.
 */
#include "economy/rewards/IntCurrencyDivider.h"

#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(IntCurrencyDivider, "Quarnis.Rewards.IntCurrencyDivider", "Quarnis", ARewardTypeDivider);

std::shared_ptr<RewardInstanceList>
IntCurrencyDivider::DivideToInstances(const std::shared_ptr<IRewardInstance>& reward, int count,
                                      std::shared_ptr<RewardInstanceList> destList) {
    // Comes before the extraction, so if this check throws, no leaf has been marked claimed yet.
    CheckBuckets(count, destList.get());
    // Nothing is marked claimed that no divider would place.
    if (!SingleIntCurrencyDivider) return destList;
    auto leaves = CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(reward, true, nullptr);
    if (!leaves) return destList;
    // The returned list replaces destList, so each currency is placed on top of the earlier ones.
    for (const auto& leaf : *leaves)
        destList = SingleIntCurrencyDivider->DivideToInstances(leaf, count, std::move(destList));
    return destList;
}

} // namespace quarnis
