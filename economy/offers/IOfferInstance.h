#pragma once
// A rolled offer: the offer id and its rolled reward.

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class IOfferInstance {
public:
    virtual ~IOfferInstance() = default;
    virtual const std::string& OfferID() const = 0;
    virtual void SetOfferID(std::string offerID) = 0;
    virtual std::shared_ptr<IRewardInstance> RewardInstance() const = 0;
};

} // namespace quarnis
