#pragma once
// Hands reward instances out to where they belong. A claimer grants only an unclaimed instance of the
// kind it handles, then marks it claimed; otherwise it changes nothing.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class IRewardClaimer {
public:
    virtual ~IRewardClaimer() = default;
    // Whether this claimer can grant the whole instance; changes nothing.
    virtual bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
    // Whether the instance was granted by this call.
    virtual bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
};

} // namespace quarnis
