#pragma once
// A reward as data, rolled into a reward instance.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class IRewardDefinition {
public:
    virtual ~IRewardDefinition() = default;
    // Never none.
    virtual std::shared_ptr<IRewardInstance> CreateReward(bool noConditionalCheck) = 0;
    virtual bool TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) = 0;

    template <class V>
    void Fields(V&) {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
