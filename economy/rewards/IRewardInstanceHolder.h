#pragma once
// An object that wraps one reward instance (an offer, a reward pack, a chest's reward); claimers and tree
// walks look through it.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class IRewardInstanceHolder {
public:
    virtual ~IRewardInstanceHolder() = default;
    virtual std::shared_ptr<IRewardInstance> RewardInstance() const = 0;
};

} // namespace quarnis
