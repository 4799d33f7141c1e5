#pragma once
// A reward made of child rewards. The list may be missing (a tree read from JSON without one); every
// operation on rewards treats a missing list as an empty one. A mix-in beside IRewardInstance (reached by
// a cast), so that every instance has one claimed flag.

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

using RewardInstanceList = std::vector<std::shared_ptr<IRewardInstance>>;

class IMultiRewardInstance {
public:
    virtual ~IMultiRewardInstance() = default;
    // The list itself, shared with whoever built the instance on it; none when missing.
    virtual const std::shared_ptr<RewardInstanceList>& Rewards() const = 0;
};

} // namespace quarnis
