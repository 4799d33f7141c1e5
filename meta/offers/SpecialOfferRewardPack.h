#pragma once
// A started offer of the ladder as the save holds it ("SpOfRewPack"): its id, name term, duration in
// hours, discount and rolled reward. Granting claims the reward silently through the currency claimer
// and opens the ladder's claim window with the raised currency handles.

#include "meta/records/ISpecialOfferRewardPack.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class SpecialOfferRewardPack : public ISpecialOfferRewardPack {
public:
    // A purchase this recent is not counted yet by GetNumTimesBought.
    static constexpr double RecentPurchaseSeconds = 90.0;

    SpecialOfferRewardPack() = default;
    SpecialOfferRewardPack(std::string offerID, std::string offerName, double hourDuration, int percentDiscount)
        : _offerID(std::move(offerID)), _offerName(std::move(offerName)), _hourDuration(hourDuration),
          _percentDiscount(percentDiscount) {}

    const std::string& OfferID() const override { return _offerID; }
    const std::string& OfferName() const override { return _offerName; }
    double HourDuration() const override { return _hourDuration; }
    int PercentDiscount() const override { return _percentDiscount; }
    const std::shared_ptr<IRewardInstance>& RewardInstance() const override { return _rewardInstance; }
    void SetRewardInstance(std::shared_ptr<IRewardInstance> reward) override { _rewardInstance = std::move(reward); }
    bool IsConditionsMet() const override { return true; }
    bool GrantContent() override;
    int GetNumTimesBought() const override;

    template <class V>
    void JsonMembers(V& v) {
        v("ID", _offerID);
        v("LocString", _offerName);
        v("duration", _hourDuration);
        v("discount", _percentDiscount);
        v("rew", _rewardInstance);
    }

private:
    std::string _offerID;
    std::string _offerName;
    double _hourDuration = 1.0;
    int _percentDiscount = 75;
    std::shared_ptr<IRewardInstance> _rewardInstance;
};

} // namespace quarnis
