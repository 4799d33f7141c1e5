/*
 * Finds an offer's reward in a given currency and rolls its reward definition into an offer
 * instance. CreateReward and TryCreateReward go through the matching offer-instance methods, so
 * what they return is the offer instance seen as a reward. Both paths build it in
 * NewOfferInstance, which a derived class can override to supply its own kind.
 */
#include "economy/offers/AOfferDefinition.h"

#include "economy/offers/OfferInstance.h"

#include "economy/rewards/ACurrencyRewardDefinition.h"
#include "economy/rewards/RewardUtils.h"

namespace quarnis {

bool AOfferDefinition::TryGetRewardWithDefinition(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                                  std::shared_ptr<ICurrencyAmount>& amount) const {
    amount = nullptr;
    for (const std::shared_ptr<ACurrencyRewardDefinition>& reward :
         RewardUtils::RewardDefinitionType<ACurrencyRewardDefinition>(RewardDefinition(), 1)) {
        // Definitions match by pointer identity, and the first match ends the search: with two
        // rewards in the currency, only the first one's amount is reported, not their sum.
        if (reward->CurrencyDefinition() != definition) continue;
        amount = reward->CompareCurrencyAmount();
        return true;
    }
    return false;
}

std::shared_ptr<IOfferInstance> AOfferDefinition::NewOfferInstance(std::shared_ptr<IRewardInstance> rewardInstance) {
    return std::make_shared<OfferInstance>(_offerID, std::move(rewardInstance));
}

std::shared_ptr<IOfferInstance> AOfferDefinition::CreateOfferInstance(bool noConditionalCheck) {
    const std::shared_ptr<IRewardDefinition> reward = RewardDefinition();
    return NewOfferInstance(reward ? reward->CreateReward(noConditionalCheck) : nullptr);
}

bool AOfferDefinition::TryCreateOfferInstance(std::shared_ptr<IOfferInstance>& offerInstance) {
    // Cleared first so that a failed roll leaves no earlier instance in the caller's variable.
    offerInstance = nullptr;
    const std::shared_ptr<IRewardDefinition> reward = RewardDefinition();
    std::shared_ptr<IRewardInstance> rolled;
    if (!reward || !reward->TryCreateReward(rolled)) return false;
    offerInstance = NewOfferInstance(std::move(rolled));
    return true;
}

std::shared_ptr<IRewardInstance> AOfferDefinition::CreateReward(bool noConditionalCheck) {
    return std::dynamic_pointer_cast<IRewardInstance>(CreateOfferInstance(noConditionalCheck));
}

bool AOfferDefinition::TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<IOfferInstance> offer;
    const bool created = TryCreateOfferInstance(offer);
    // After a failed roll the offer is null, and the cast then yields null as well.
    rewardInstance = std::dynamic_pointer_cast<IRewardInstance>(offer);
    return created;
}

} // namespace quarnis
