#pragma once
// An offer sold for an amount of an in-game currency.

#include "economy/records/ICurrencyAmount.h"

#include <memory>

namespace quarnis {

class IVirtualCurrencyOfferDefinition {
public:
    virtual ~IVirtualCurrencyOfferDefinition() = default;
    virtual std::shared_ptr<ICurrencyAmount> GetPrice() = 0;
};

} // namespace quarnis
