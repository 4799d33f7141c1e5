#pragma once
// Flies the display handles of a silent claim in through the UI hub: currency handles as they are,
// item handles that the hub can fly. Nothing without the hub.

#include "economy/records/IGlobalRewardClaimer.h"

#include "engine/core/SceneObject.h"

#include <memory>

namespace quarnis {

class RewardFlyIn {
public:
    // `anchor` none: from the claim shine. Gains of a run fly as the run's rewards (`inGameReward`).
    static void Perform(const std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& currencies,
                        const std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& items,
                        const engine::SceneObject* anchor, bool inGameReward = false);
};

} // namespace quarnis
