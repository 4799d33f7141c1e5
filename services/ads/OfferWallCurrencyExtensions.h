#pragma once
// Rewards of offer-wall reports that pay each report's change instead of the difference against the
// mirror wallet. Nothing in the game calls them.

#include "services/ads/IOfferWallManager.h"
#include "services/ads/OfferWallCurrencyUpdate.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class OfferWallCurrencyExtensions {
public:
    // Without updates or without the offer-wall service: none, false. True only when each update
    // gave a reward (so an empty list gives none and true).
    static bool TryGetReward(const std::vector<OfferWallCurrencyUpdate>* offerWallCurrencyUpdate,
                             std::shared_ptr<IRewardInstance>& rewardInstance);
    static bool TryGetCurrencyRewardInstance(const OfferWallCurrencyUpdate& offerWallCurrencyUpdate,
                                             IOfferWallManager& offerWallManager,
                                             std::shared_ptr<IRewardInstance>& currencyRewardDefinition);
    // None for no reward, the one reward itself, several in one multi reward in their order.
    static std::shared_ptr<IRewardInstance> Combine(std::vector<std::shared_ptr<IRewardInstance>> rewards);
};

} // namespace quarnis
