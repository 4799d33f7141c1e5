#pragma once
// The context of the currency information window: which currency, and how many units of it the
// player holds.

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <utility>

namespace quarnis {

class CurrencyInfoContext {
public:
    CurrencyInfoContext(std::shared_ptr<ABaseCurrencyDefinition> currency, double amount)
        : Currency(std::move(currency)), Amount(amount) {}

    std::shared_ptr<ABaseCurrencyDefinition> Currency;
    double Amount = 0.0;
};

} // namespace quarnis
