#pragma once
// The game's single way of handing out rewards.

#include "economy/records/IRewardInstance.h"

#include "core/services/IService.h"

#include <memory>

namespace quarnis {

class IGlobalRewardClaimer : public IService {
public:
    virtual bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) = 0;
    virtual bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) = 0;
};

} // namespace quarnis
