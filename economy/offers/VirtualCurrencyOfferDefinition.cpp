/*
 * Turns typed currency rewards into the general reward pointer at construction, and builds the
 * priced instance for a rolled reward.
 */
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

namespace quarnis {

// Defined here because the conversion to IRewardDefinition needs the complete reward class, which
// the header only forward-declares.
VirtualCurrencyOfferDefinition::VirtualCurrencyOfferDefinition(
    std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
    std::shared_ptr<CurrencyIntRewardDefinition> rewardDefinition)
    : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price),
                                     std::shared_ptr<IRewardDefinition>(std::move(rewardDefinition))) {}

// The explicit cast selects the general constructor; passing the typed pointer on would choose
// this same overload again.
VirtualCurrencyOfferDefinition::VirtualCurrencyOfferDefinition(
    std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
    std::shared_ptr<CurrencyDoubleRewardDefinition> rewardDefinition)
    : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price),
                                     std::shared_ptr<IRewardDefinition>(std::move(rewardDefinition))) {}

std::shared_ptr<IOfferInstance>
VirtualCurrencyOfferDefinition::NewOfferInstance(std::shared_ptr<IRewardInstance> rewardInstance) {
    // TypedPrice, unlike Price, is never null, so definition and instance share one object even
    // when no price was set.
    return std::make_shared<VirtualCurrencyOfferInstance>(_offerID, std::move(rewardInstance), TypedPrice());
}

} // namespace quarnis
