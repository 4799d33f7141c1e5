#pragma once
// A rolled offer sold for an amount of an in-game currency.

#include "economy/records/CurrencyAmountInt.h"

#include <memory>

namespace quarnis {

class IVirtualCurrencyOfferInstance {
public:
    virtual ~IVirtualCurrencyOfferInstance() = default;
    // Never none: an empty amount is made when there is no price.
    virtual std::shared_ptr<CurrencyAmountInt> GetPrice() = 0;
};

} // namespace quarnis
