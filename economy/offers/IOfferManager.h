#pragma once
// The offer service: finds offers by id and for missing currency amounts, and opens the offer and claim
// windows.

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IAPOfferDefinition.h"

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardInstance.h"

#include "core/services/IService.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class IOfferManager : public IService {
public:
    using CurrencyAmountList = std::vector<std::shared_ptr<ICurrencyAmount>>;
    using OfferList = std::vector<std::shared_ptr<AOfferDefinition>>;

    virtual std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) = 0;
    virtual std::shared_ptr<IAPOfferDefinition> GetRealCurrencyOffer(const std::string& offerID) = 0;
    virtual std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) = 0;
    // The first generator that is a T, or none.
    template <class T>
    std::shared_ptr<T> GetOfferGenerator() {
        return std::dynamic_pointer_cast<T>(FindOfferGenerator(
            [](const ABaseOfferGenerator& generator) { return dynamic_cast<const T*>(&generator) != nullptr; }));
    }
    // Opens the single-offer window with the closest offer for each missing amount that has one; false
    // when it opened nothing.
    virtual bool DisplayOffer(const CurrencyAmountList* currenciesNeeded) = 0;
    // Opens the claim window with the reward; false when it opened nothing.
    virtual bool ShowClaimWindow(const std::shared_ptr<IRewardInstance>& rewardInstance) = 0;

protected:
    // The first generator the test accepts, or none.
    virtual std::shared_ptr<ABaseOfferGenerator> FindOfferGenerator(bool (*accepts)(const ABaseOfferGenerator&)) = 0;
};

} // namespace quarnis
