#pragma once
// A change of a balance whatever its value type: as an amount of a currency, and its sign.

#include <memory>

namespace quarnis {

class ABaseCurrencyDefinition;
class ICurrencyAmount;

class ICurrencyChange {
public:
    virtual ~ICurrencyChange() = default;
    // The delta as an amount of the currency; a currency of the other value type gives an amount
    // without currency.
    virtual std::shared_ptr<ICurrencyAmount>
    GetAsCurrencyAmount(const std::shared_ptr<ABaseCurrencyDefinition>& currencyDefinition) const = 0;
    // -1, 0 or 1 by the sign of the delta.
    virtual int GetCompareToZero() const = 0;
};

} // namespace quarnis
