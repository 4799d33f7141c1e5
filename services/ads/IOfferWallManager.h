#pragma once
// The offer-wall service: turns the offer wall's credit reports (running totals per platform currency)
// into rewards of the game's own currencies, paying only what a mirror wallet has not paid yet.

#include "services/ads/OfferWallCurrencyUpdate.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "core/services/IService.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class IOfferWallManager : public IService {
public:
    // The game currency a platform currency id pays; none when it has no translation.
    virtual std::shared_ptr<ABaseCurrencyDefinition> TranslateId(const std::string& currencyID) = 0;
    // True only when every update gave a reward; the reward is whatever was found (none for nothing).
    virtual bool TryGetRewardDifference(const std::vector<OfferWallCurrencyUpdate>& offerWallCurrencyUpdate,
                                        std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
    // Claims the reward into the mirror wallet, so that the next report pays only what is new.
    virtual bool ConfirmRewardsAsClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
};

} // namespace quarnis
