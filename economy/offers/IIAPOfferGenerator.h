/*
 * Lets a caller list the real-money offers or fetch one by its id, both as shared definitions,
 * without knowing the class that makes them.
 */
#pragma once
// A generator of real-money offers.

#include "economy/offers/IAPOfferDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class IIAPOfferGenerator {
public:
    using IAPOfferList = std::vector<std::shared_ptr<IAPOfferDefinition>>;

    virtual ~IIAPOfferGenerator() = default;
    virtual IAPOfferList RealCurrencyOffers() = 0;
    virtual std::shared_ptr<IAPOfferDefinition> GetIAPOffer(const std::string& offerID) = 0;
};

} // namespace quarnis
