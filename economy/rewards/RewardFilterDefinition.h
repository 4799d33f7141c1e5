#pragma once
// A designer asset holding one reward filter, with the answer to give when it holds none.

#include "economy/rewards/IRewardFilter.h"

#include "economy/records/IRewardInstance.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class RewardFilterDefinition : public engine::Asset, public IRewardFilter {
public:
    std::shared_ptr<IRewardFilter> filter;
    bool defaultValue = false;

    bool Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const override {
        return filter ? filter->Evaluate(rewardInstance) : defaultValue;
    }

    template <class V>
    void Fields(V& v) {
        v("filter", filter);
        v("defaultValue", defaultValue);
    }
};

} // namespace quarnis
