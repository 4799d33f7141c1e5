#pragma once
// What a claim window is opened with: the offer, the reward to claim, whether it can be claimed again,
// the original reward, the keys' unlock price and the advert bonus.

#include "services/purchasing/views/BonusClaimForAdType.h"

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class ClaimRewardParams {
public:
    ClaimRewardParams(std::shared_ptr<AVirtualCurrencyOfferDefinition> offerDefinition,
                      std::shared_ptr<IRewardInstance> offerInstance, bool canClaimAgain,
                      std::shared_ptr<IRewardInstance> originalReward,
                      std::shared_ptr<CurrencyAmountInt> keysUnlockPrice, BonusClaimForAdType bonusType,
                      std::string bonusAdID)
        : OfferDefinition(std::move(offerDefinition)), OfferInstance(std::move(offerInstance)),
          CanClaimAgain(canClaimAgain), OriginalReward(std::move(originalReward)),
          KeysUnlockPrice(std::move(keysUnlockPrice)), BonusType(bonusType), BonusAdID(std::move(bonusAdID)) {}
    // Without an offer instance and a keys unlock price.
    ClaimRewardParams(std::shared_ptr<AVirtualCurrencyOfferDefinition> offerDefinition, bool canClaimAgain,
                      std::shared_ptr<IRewardInstance> originalReward, BonusClaimForAdType bonusType,
                      std::string bonusAdID)
        : ClaimRewardParams(std::move(offerDefinition), nullptr, canClaimAgain, std::move(originalReward), nullptr,
                            bonusType, std::move(bonusAdID)) {}

    std::shared_ptr<AVirtualCurrencyOfferDefinition> OfferDefinition;
    std::shared_ptr<IRewardInstance> OfferInstance;
    bool CanClaimAgain = false;
    std::shared_ptr<IRewardInstance> OriginalReward;
    std::shared_ptr<CurrencyAmountInt> KeysUnlockPrice;
    BonusClaimForAdType BonusType = BonusClaimForAdType::none;
    std::string BonusAdID;
};

} // namespace quarnis
