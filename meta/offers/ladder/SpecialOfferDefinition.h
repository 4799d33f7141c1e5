#pragma once
// One rung of the ladder as designers set it: the offer id (also the store product id), its name term,
// how many hours it runs, the discount it shows and the reward it grants. This level makes no packs.

#include "meta/offers/ISpecialOfferDefinition.h"

#include "economy/rewards/MultiRewardDefinition.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis::ladder {

class SpecialOfferDefinition : public ISpecialOfferDefinition {
public:
    std::string _offerID;
    std::string _offerName;
    double _hourDuration = 1.0;
    int _percentDiscount = 75;
    std::shared_ptr<MultiRewardDefinition> RewardDefinition;

    const std::string& OfferID() const override { return _offerID; }
    const std::string& OfferName() const override { return _offerName; }
    double HourDuration() const override { return _hourDuration; }
    int PercentDiscount() const override { return _percentDiscount; }
    bool IsAvailable() const override { return true; }
    std::shared_ptr<ISpecialOfferRewardPack> CreateSpecialOfferPack() override { return nullptr; }
    // A new roll of the reward; none without one.
    std::shared_ptr<IRewardInstance> GetRewardInstance() const;

    // The same members in designer data and in the settings' JSON.
    template <class V>
    void Fields(V& v) {
        JsonMembers(v);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("_offerID", _offerID);
        v("_offerName", _offerName);
        v("_hourDuration", _hourDuration);
        v("_percentDiscount", _percentDiscount);
        v("RewardDefinition", RewardDefinition);
    }
};

} // namespace quarnis::ladder
