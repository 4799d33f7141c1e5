/*
 * A linear scan resolves a tier id to its shared reward; a matching item that holds no reward also
 * yields null.
 */
#include "meta/timedchests/TieredRewardDefinition.h"

namespace quarnis {

std::shared_ptr<IRewardDefinition> TieredRewardDefinition::GetRewardDefinition(const std::string& ID) const {
    for (const TieredRewardItem& item : RewardDefinitions)
        if (item.id == ID) return item.reward;
    return nullptr;
}

} // namespace quarnis
