#pragma once
// Amounts as short texts for logs and keys.

#include "economy/records/CurrencyAmount.h"

#include <stdexcept>
#include <string>

namespace quarnis {

struct CurrencyExtensionMethods {
    // "<UniqueID>:<value>" (Gold:150); the amount must have a currency.
    static std::string ToCustomString(const CurrencyAmount<int>& amount) {
        if (!amount.CurrencyDefinition())
            throw std::invalid_argument("Value cannot be null. (Parameter 'amount.CurrencyDefinition')");
        return amount.CurrencyDefinition()->UniqueID() + ":" + std::to_string(amount.Value());
    }
};

} // namespace quarnis
