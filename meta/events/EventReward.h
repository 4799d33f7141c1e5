#pragma once
// A reward an event run reached at one of its waves.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class EventReward {
public:
    int Wave = 0;
    std::shared_ptr<IRewardInstance> Reward;
};

} // namespace quarnis
