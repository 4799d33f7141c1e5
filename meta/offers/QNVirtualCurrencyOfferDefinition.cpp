/*
 * Builds offers from a price and a concrete currency reward, and translates their description on
 * request.
 */
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "persistence/localisation/LocalizationCalls.h"

namespace quarnis {

// Converting to the interface pointer needs the complete reward type, so this constructor and the
// double variant are defined here, where the reward headers are included, while the header only
// forward-declares them.
QNVirtualCurrencyOfferDefinition::QNVirtualCurrencyOfferDefinition(
    std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
    std::shared_ptr<CurrencyIntRewardDefinition> rewardDefinition)
    : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price),
                                     std::shared_ptr<IRewardDefinition>(std::move(rewardDefinition))) {}

QNVirtualCurrencyOfferDefinition::QNVirtualCurrencyOfferDefinition(
    std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
    std::shared_ptr<CurrencyDoubleRewardDefinition> rewardDefinition)
    : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price),
                                     std::shared_ptr<IRewardDefinition>(std::move(rewardDefinition))) {}

std::string QNVirtualCurrencyOfferDefinition::GetTranslatedDescription() const {
    // Translated on each call and not stored, so a label already filled keeps its old text until
    // it is set again.
    return LocalizationCalls::TranslateShown(DescriptionTerm);
}

} // namespace quarnis
