#pragma once
// A test on a rolled reward.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class IRewardFilter {
public:
    virtual ~IRewardFilter() = default;
    virtual bool Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
