/*
 * Collects the item rewards of a reward tree and hands them out to buckets in order. Initialize
 * must succeed first, the fill calls then advance one shared index, and the cleanup ends the run.
 */
#include "meta/rewards/ItemRewardDivider.h"

#include "economy/rewards/RewardUtils.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemRewardDivider, "Quarnis.ItemRewardDivider", "Quarnis", ARewardTypeDivider);

bool ItemRewardDivider::Initialize(const std::shared_ptr<IRewardInstance>& reward, int,
                                   const std::shared_ptr<RewardInstanceList>&) {
    // Drops anything left from an earlier run, even if this one finds no items.
    _items.clear();
    _currentIndex = 0;
    auto found = RewardUtils::ExtractRewardInstanceType<ItemRewardInstance>(reward, nullptr);
    if (!found || found->empty()) return false;
    _items = std::move(*found);
    return true;
}

void ItemRewardDivider::FillRewardInstance(int index, int amount, bool) {
    // Stops when the items run out: with three items, two requests for 2 place 2 and then 1.
    for (int i = 0; i < amount && _currentIndex < _items.size(); ++i) AddRewardAtIndex(index, _items[_currentIndex++]);
}

std::shared_ptr<RewardInstanceList> ItemRewardDivider::CleanupAndReturnResult() {
    _items.clear();
    _currentIndex = 0;
    return ARewardTypeDividerOf<ItemRewardInstance>::CleanupAndReturnResult();
}

} // namespace quarnis
