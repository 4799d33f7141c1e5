#pragma once
// Makes the item claimers of the equipment and the skill claimer of the runs for the currency service.
// The equipment service registers one while it is loaded.

#include "economy/rewards/ARewardClaimer.h"
#include "economy/rewards/IItemRewardClaimer.h"
#include "economy/rewards/IRewardClaimerFactory.h"

#include <memory>

namespace quarnis {

class RewardClaimerFactory : public IRewardClaimerFactory {
public:
    std::shared_ptr<IItemRewardClaimer> NewItemRewardClaimer() override;
    std::shared_ptr<IItemRewardClaimer> NewFakeItemRewardClaimer() override;
    std::shared_ptr<ARewardClaimer> NewSkillRewardClaimer() override;
};

} // namespace quarnis
