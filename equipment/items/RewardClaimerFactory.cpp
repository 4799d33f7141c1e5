/*
 * Each call makes a new claimer and hands it over as a shared pointer to its interface. The
 * factory keeps no reference, so the caller's pointer decides how long the claimer lives.
 */
#include "equipment/items/RewardClaimerFactory.h"

#include "equipment/items/FakeItemRewardClaimer.h"
#include "equipment/items/ItemRewardClaimer.h"

#include "runs/skills/SkillRewardClaimer.h"

namespace quarnis {

std::shared_ptr<IItemRewardClaimer> RewardClaimerFactory::NewItemRewardClaimer() {
    return std::make_shared<ItemRewardClaimer>();
}

std::shared_ptr<IItemRewardClaimer> RewardClaimerFactory::NewFakeItemRewardClaimer() {
    return std::make_shared<FakeItemRewardClaimer>();
}

std::shared_ptr<ARewardClaimer> RewardClaimerFactory::NewSkillRewardClaimer() {
    return std::make_shared<SkillRewardClaimer>();
}

} // namespace quarnis
