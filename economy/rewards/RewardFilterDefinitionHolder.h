#pragma once
// A reward filter that asks a filter asset. The asset is required.

#include "economy/rewards/IRewardFilter.h"
#include "economy/rewards/RewardFilterDefinition.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class RewardFilterDefinitionHolder : public IRewardFilter {
public:
    std::shared_ptr<RewardFilterDefinition> definition;

    // Without its asset: std::logic_error naming the holder.
    bool Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const override;

    template <class V>
    void Fields(V& v) {
        v("definition", definition);
    }
};

} // namespace quarnis
