#pragma once
// One kind of reward leaf that the global reward claimer hands on: the item claims of the equipment,
// the skill claims of the runs.

#include "economy/records/IRewardInstance.h"

namespace quarnis {

class IRewardLeafClaimer {
public:
    virtual ~IRewardLeafClaimer() = default;
    // Whether this claimer takes the leaf, and can give it now.
    virtual bool Handles(const IRewardInstance& reward) const = 0;
    virtual bool CanClaim(const IRewardInstance& reward) const = 0;
    virtual void Claim(IRewardInstance& reward) = 0;
};

} // namespace quarnis
