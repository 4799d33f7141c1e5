#pragma once
// A generator of offers sold for an in-game currency.

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class IVirtualCurrencyOfferGenerator {
public:
    using VirtualOfferList = std::vector<std::shared_ptr<AVirtualCurrencyOfferDefinition>>;

    virtual ~IVirtualCurrencyOfferGenerator() = default;
    virtual VirtualOfferList VirtualCurrencyOffers() = 0;
    virtual std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) = 0;
};

} // namespace quarnis
