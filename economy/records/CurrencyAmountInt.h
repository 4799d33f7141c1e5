#pragma once
// An int amount of one currency, made from a currency or from a currency's save id.

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyDefinitions.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyAmountInt : public CurrencyAmount<int> {
public:
    CurrencyAmountInt() = default;
    CurrencyAmountInt(std::shared_ptr<ABaseCurrencyDefinition> currency, int value)
        : CurrencyAmount<int>(std::move(currency), value) {}
    // The currency is the definition with that save id when it is an int currency, else none.
    CurrencyAmountInt(const std::string& uniqueID, int value)
        : CurrencyAmount<int>(ABaseCurrencyDefinition::FromSaveIDAs<ACurrencyDefinition<int>>(uniqueID), value) {}
};

} // namespace quarnis
