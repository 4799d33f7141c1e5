#pragma once
// The base of the shop's deals: an offer with a description term, a reward, a weight inside its pack
// (the base weight through the modifiers, in order), an optional availability condition and the price
// it has now. Its instances are in-game-currency offer instances that keep the price object of the
// moment they were made.

#include "meta/offers/DealWeighting.h"

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/IOfferInstance.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/localisation/LocalizedTermSelector.h"

#include <memory>
#include <string>

namespace quarnis {

class AShopDealsDefinition : public AOfferDefinition {
public:
    LocalizedTermSelector description;
    float baseWeight = 1.0f;
    DealWeighting::ModifierList weightModifiers;
    std::shared_ptr<ICondition> availabilityCondition;

    std::shared_ptr<IRewardDefinition> RewardDefinition() const override { return _rewardDefinition; }
    void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) override {
        _rewardDefinition = std::move(rewardDefinition);
    }
    const LocalizedTermSelector& Description() const { return description; }
    float BaseWeight() const { return baseWeight; }
    bool CheckAvailability() const { return DealWeighting::IsAvailable(availabilityCondition); }
    float CalculateWeight() const { return DealWeighting::Weigh(baseWeight, weightModifiers); }

    template <class V>
    void Fields(V& v) {
        AOfferDefinition::Fields(v);
        DealMembers(v);
    }
    template <class V>
    void JsonMembers(V& v) {
        AOfferDefinition::JsonMembers(v);
        DealMembers(v);
    }

protected:
    AShopDealsDefinition() = default;
    explicit AShopDealsDefinition(std::string offerID) : AOfferDefinition(std::move(offerID)) {}

    // A VirtualCurrencyOfferInstance holding the price object of this moment (none when unpriced).
    std::shared_ptr<IOfferInstance> NewOfferInstance(std::shared_ptr<IRewardInstance> rewardInstance) override;

    std::shared_ptr<CurrencyAmountInt> _currentPrice;

private:
    // The same names in designer data and in JSON.
    template <class V>
    void DealMembers(V& v) {
        v("description", description);
        v("_rewardDefinition", _rewardDefinition);
        v("baseWeight", baseWeight);
        v("_currentPrice", _currentPrice);
        v("weightModifiers", weightModifiers);
        v("availabilityCondition", availabilityCondition);
    }

    std::shared_ptr<IRewardDefinition> _rewardDefinition;
};

} // namespace quarnis
