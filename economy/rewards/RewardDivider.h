#pragma once
// Splits one reward over a number of buckets (for example a run's reward over its rooms): the reward
// goes through every single-type divider in order, each adding its part to the same bucket list.

#include "economy/rewards/ARewardTypeDivider.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class RewardDivider : public engine::Asset {
public:
    std::vector<std::shared_ptr<ARewardTypeDivider>> SingleTypeDividers;

    // Rolls the definition once (its chance test applies); a roll that yields nothing gives the list
    // back as it was passed.
    std::shared_ptr<RewardInstanceList> DivideToInstances(IRewardDefinition& rewardDefinition, int count,
                                                          std::shared_ptr<RewardInstanceList> destList);
    std::shared_ptr<RewardInstanceList> DivideToInstances(const std::shared_ptr<IRewardInstance>& reward, int count,
                                                          std::shared_ptr<RewardInstanceList> destList);

    template <class V>
    void Fields(V& v) {
        v("SingleTypeDividers", SingleTypeDividers);
    }
};

} // namespace quarnis
