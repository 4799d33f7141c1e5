#pragma once
// The base of reward claimers: a claimer that can be disposed.

#include "economy/rewards/IRewardClaimer.h"

namespace quarnis {

class ARewardClaimer : public IRewardClaimer {
public:
    // Ends the claimer; it must not be used afterwards.
    virtual void Dispose() = 0;
};

} // namespace quarnis
