#pragma once
// What callers hand an exchange button: a reward with its price, or an offer definition with the
// reward rolled from it.

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

struct BaseExchangeButtonParams {
    std::shared_ptr<IRewardInstance> RewardInstance;
    std::shared_ptr<ICurrencyAmount> Price;
};

struct OfferExchangeButtonParams {
    std::shared_ptr<AVirtualCurrencyOfferDefinition> CurrentOfferDefinition;
    std::shared_ptr<IRewardInstance> RewardInstance;
};

} // namespace quarnis
