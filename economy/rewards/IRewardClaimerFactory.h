#pragma once
// Makes the claimers of the kinds the economy does not hold itself (items, skills), so that the currency
// service can build its reward claimers. Found in the service registry.

#include "economy/rewards/ARewardClaimer.h"
#include "economy/rewards/IItemRewardClaimer.h"

#include "core/services/IService.h"

#include <memory>

namespace quarnis {

class IRewardClaimerFactory : public IService {
public:
    virtual std::shared_ptr<IItemRewardClaimer> NewItemRewardClaimer() = 0;
    // Grants only display handles: nothing reaches the inventory.
    virtual std::shared_ptr<IItemRewardClaimer> NewFakeItemRewardClaimer() = 0;
    virtual std::shared_ptr<ARewardClaimer> NewSkillRewardClaimer() = 0;
};

} // namespace quarnis
