#pragma once
// One started offer of the special-offer ladder: which offer, its name term, how long it runs, the
// discount it shows and the rolled reward it grants when bought.

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class ISpecialOfferRewardPack {
public:
    virtual ~ISpecialOfferRewardPack() = default;

    virtual const std::string& OfferID() const = 0;
    // The localisation term of the offer's name.
    virtual const std::string& OfferName() const = 0;
    virtual double HourDuration() const = 0;
    virtual int PercentDiscount() const = 0;
    virtual const std::shared_ptr<IRewardInstance>& RewardInstance() const = 0;
    virtual void SetRewardInstance(std::shared_ptr<IRewardInstance> reward) = 0;
    virtual bool IsConditionsMet() const = 0;
    // True when the whole reward was granted.
    virtual bool GrantContent() = 0;
    virtual int GetNumTimesBought() const = 0;

    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
