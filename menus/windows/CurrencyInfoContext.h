#pragma once
// What the currency information window is opened with: the currency and the amount to show.

#include "economy/currencies/CurrencyDefinitionInt.h"

#include <memory>
#include <utility>

namespace quarnis {

struct CurrencyInfoContext {
    CurrencyInfoContext(std::shared_ptr<CurrencyDefinitionInt> currency, int amount)
        : Currency(std::move(currency)), Amount(amount) {}

    std::shared_ptr<CurrencyDefinitionInt> Currency;
    int Amount = 0;
};

} // namespace quarnis
