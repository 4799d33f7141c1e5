#pragma once
// The designer's remove-ads reward: every roll is a new, unclaimed remove-ads reward.

#include "services/ads/RemoveAdsRewardInstance.h"

#include "economy/rewards/ARewardDefinition.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class RemoveAdsRewardDefinition : public ARewardDefinition {
public:
    std::shared_ptr<IRewardInstance> GetRewardInstance() override {
        return std::make_shared<RemoveAdsRewardInstance>();
    }
};

} // namespace quarnis
