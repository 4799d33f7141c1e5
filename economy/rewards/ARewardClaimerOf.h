#pragma once
// The base of a claimer of one kind of reward instance T.

#include "economy/rewards/ARewardClaimer.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

template <class T>
class ARewardClaimerOf : public ARewardClaimer {
public:
    // The instance as a T; false (and none) for any other kind and for none.
    bool TryCastToTargetInstance(const std::shared_ptr<IRewardInstance>& rewardInstance,
                                 std::shared_ptr<T>& targetReward) const {
        targetReward = std::dynamic_pointer_cast<T>(rewardInstance);
        return targetReward != nullptr;
    }
};

} // namespace quarnis
