#pragma once
// The record of one timed chest slot in the save ("TimedChestRew"): the offer id of the chest it holds
// and a reward, which the drop flow leaves empty. It also stands as a started special offer: granting
// claims the reward silently and shows it in the special-offer claim window.

#include "meta/records/ISpecialOfferRewardPack.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class TimedChestReward : public ISpecialOfferRewardPack {
public:
    // The pack whose grant this record uses, found in the catalogue: the records do not build on it.
    static constexpr const char* kGrantingPackType = "Monetization.SpecialOffers.SpecialOfferRewardPack";

    TimedChestReward() = default;
    explicit TimedChestReward(std::string offerID) : _offerID(std::move(offerID)) {}

    const std::string& OfferID() const override { return _offerID; }
    // A chest has no name term, duration or discount of its own.
    const std::string& OfferName() const override;
    double HourDuration() const override { return 0.0; }
    int PercentDiscount() const override { return 0; }
    const std::shared_ptr<IRewardInstance>& RewardInstance() const override { return _rewardInstance; }
    void SetRewardInstance(std::shared_ptr<IRewardInstance> reward) override { _rewardInstance = std::move(reward); }
    bool IsConditionsMet() const override { return true; }
    // False when the currency service or the currency claimer is missing or cannot claim the whole reward.
    bool GrantContent() override;
    int GetNumTimesBought() const override { return 0; }

    template <class V>
    void JsonMembers(V& v) {
        v("_offerID", _offerID);
        v("_rewardInstance", _rewardInstance);
    }

private:
    std::string _offerID;
    std::shared_ptr<IRewardInstance> _rewardInstance;
};

} // namespace quarnis
