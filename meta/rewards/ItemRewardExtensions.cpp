/*
 * Multiplies item rewards by inserting copies into the reward's own lists, descending into nested
 * multi rewards up to a depth limit. A lone item reward has no list to grow, so it is wrapped in a
 * new multi reward.
 */
#include "meta/rewards/ItemRewardExtensions.h"

#include "equipment/items/ItemRewardInstance.h"

#include "economy/records/MultiRewardInstance.h"

#include <cstddef>
#include <iterator>

namespace quarnis {

namespace {

void MultiplyChildren(RewardInstanceList& children, int multiplier, int maxDepth) {
    // From the last child to the first, so that the inserted copies are never visited.
    for (std::size_t i = children.size(); i-- > 0;) {
        // Held by value because the insertions below shift the list and may reallocate it, which
        // would leave a reference dangling.
        const std::shared_ptr<IRewardInstance> child = children[i];
        if (auto* multi = dynamic_cast<MultiRewardInstance*>(child.get())) {
            // With maxDepth 1 only direct children are multiplied; with 2, the items inside their
            // nested multi rewards are too.
            if (maxDepth - 1 > 0 && multi->Rewards()) MultiplyChildren(*multi->Rewards(), multiplier, maxDepth - 1);
            continue;
        }
        const auto* item = dynamic_cast<const ItemRewardInstance*>(child.get());
        if (item == nullptr) continue;
        // A copy of an item reward carries a new item object.
        for (int copy = 1; copy < multiplier; ++copy)
            children.insert(children.begin() + static_cast<std::ptrdiff_t>(i), item->GetCopy(false));
    }
}

} // namespace

std::shared_ptr<IRewardInstance> ItemRewardExtensions::MultiplyItems(const std::shared_ptr<IRewardInstance>& reward,
                                                                     int multiplier, int maxDepth) {
    if (multiplier <= 1 || !reward) return reward;
    if (auto* multi = dynamic_cast<MultiRewardInstance*>(reward.get())) {
        // With maxDepth 0 or less the multi reward comes back unchanged.
        if (maxDepth > 0 && multi->Rewards()) MultiplyChildren(*multi->Rewards(), multiplier, maxDepth);
        return reward;
    }
    if (const auto* item = dynamic_cast<const ItemRewardInstance*>(reward.get())) {
        auto result = std::make_shared<MultiRewardInstance>();
        // The original object goes into the new reward, so only multiplier - 1 copies are made.
        result->AddReward(reward);
        for (int copy = 1; copy < multiplier; ++copy) result->AddReward(item->GetCopy(false));
        return result;
    }
    return reward;
}

} // namespace quarnis
