/*
 * Rolls a reward from the rung's definition, or returns null when none is set.
 */
#include "meta/offers/ladder/SpecialOfferDefinition.h"

namespace quarnis::ladder {

std::shared_ptr<IRewardInstance> SpecialOfferDefinition::GetRewardInstance() const {
    return RewardDefinition ? RewardDefinition->CreateReward(false) : nullptr;
}

} // namespace quarnis::ladder
