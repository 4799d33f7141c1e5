#pragma once
// An offer as data: its id and the reward it sells, rolled into an offer instance.

#include "economy/offers/IOfferInstance.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

class IOfferDefinition {
public:
    virtual ~IOfferDefinition() = default;
    virtual const std::string& OfferID() const = 0;
    virtual void SetOfferID(std::string offerID) = 0;
    virtual std::shared_ptr<IRewardDefinition> RewardDefinition() const = 0;
    virtual void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) = 0;
    virtual bool IsValid() const = 0;
    // The comparison amount of the first currency reward of that very currency (searched to depth 1).
    virtual bool TryGetRewardWithDefinition(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                            std::shared_ptr<ICurrencyAmount>& amount) const = 0;
    virtual std::shared_ptr<IOfferInstance> CreateOfferInstance(bool noConditionalCheck) = 0;
    virtual bool TryCreateOfferInstance(std::shared_ptr<IOfferInstance>& offerInstance) = 0;
};

} // namespace quarnis
