#pragma once
// A rolled offer, itself a reward instance that wraps its rolled reward: claiming it claims the reward,
// and its claimed flag is the reward's. In JSON "ID" and "rewInst".

#include "economy/offers/IOfferInstance.h"

#include "economy/rewards/IRewardInstanceHolder.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class OfferInstance : public IOfferInstance, public IRewardInstanceHolder, public IRewardInstance {
public:
    // For reading saved data.
    OfferInstance() = default;
    OfferInstance(std::string offerID, std::shared_ptr<IRewardInstance> rewardInstance)
        : _offerID(std::move(offerID)), _rewardInstance(std::move(rewardInstance)) {}

    const std::string& OfferID() const override { return _offerID; }
    void SetOfferID(std::string offerID) override { _offerID = std::move(offerID); }
    std::shared_ptr<IRewardInstance> RewardInstance() const override { return _rewardInstance; }
    // The reward's flag; false without a reward, and setting it then changes nothing.
    bool IsClaimed() const override { return _rewardInstance && _rewardInstance->IsClaimed(); }
    void SetIsClaimed(bool value) override {
        if (_rewardInstance) _rewardInstance->SetIsClaimed(value);
    }
    // The same offer id with a shallow copy of the reward, whatever deepCopy asks.
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override;
    // Identity: only this very object.
    virtual bool RewardEquals(const IRewardInstance* other) const { return other == this; }

    template <class V>
    void JsonMembers(V& v) {
        v("ID", _offerID);
        v("rewInst", _rewardInstance);
    }

protected:
    std::shared_ptr<IRewardInstance> CopiedReward() const {
        return _rewardInstance ? _rewardInstance->GetCopy(false) : nullptr;
    }

    std::string _offerID;
    std::shared_ptr<IRewardInstance> _rewardInstance;
};

} // namespace quarnis
