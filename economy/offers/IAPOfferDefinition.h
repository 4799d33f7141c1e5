/*
 * Ties an offer id to a stored reward definition, which AOfferDefinition reads through
 * RewardDefinition() whenever it rolls the offer or searches its rewards.
 */
#pragma once
// An offer bought with real money in the platform store, under its offer id. In JSON "RewDef" beside
// the offer's id.

#include "economy/offers/AOfferDefinition.h"

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

class IAPOfferDefinition : public AOfferDefinition {
public:
    IAPOfferDefinition() = default;
    IAPOfferDefinition(std::string offerID, std::shared_ptr<IRewardDefinition> rewardDefinition)
        : AOfferDefinition(std::move(offerID)), _rewardDefinition(std::move(rewardDefinition)) {}

    std::shared_ptr<IRewardDefinition> RewardDefinition() const override { return _rewardDefinition; }
    void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) override {
        _rewardDefinition = std::move(rewardDefinition);
    }
    // The purchase id is the offer id itself, returned by reference, so SetOfferID changes it too.
    const std::string& GetPurchaseID() const { return _offerID; }
    // Virtual, so a derived offer can report another type string.
    virtual std::string GetOfferType() const { return "IAPOffer"; }

    template <class V>
    void Fields(V& v) {
        AOfferDefinition::Fields(v);
        v("_rewardDefinition", _rewardDefinition);
    }
    template <class V>
    void JsonMembers(V& v) {
        // The base call registers the id and its read flag; without it the flag stays false and
        // the check in OnDeserialized throws.
        AOfferDefinition::JsonMembers(v);
        v("RewDef", _rewardDefinition);
    }

private:
    std::shared_ptr<IRewardDefinition> _rewardDefinition;
};

} // namespace quarnis
