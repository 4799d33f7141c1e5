#pragma once
// An amount of one currency: the currency (may be none) and a number of its units (may be negative).
// In saves an object with "UID" (the currency's save id) and "V"; in designer data the fields
// "_currencyDefinition" (the definition asset) and "_value".

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

template <class T>
class CurrencyAmount {
public:
    CurrencyAmount() = default;
    CurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> currency, T value)
        : _currencyDefinition(std::move(currency)), _value(value) {}
    virtual ~CurrencyAmount() = default;

    const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const { return _currencyDefinition; }
    T Value() const { return _value; }
    // The currency's UniqueID, "_undef" without a currency.
    std::string GetID() const { return _currencyDefinition ? _currencyDefinition->UniqueID() : "_undef"; }

    template <class V>
    void Fields(V& v) {
        v("_currencyDefinition", _currencyDefinition);
        v("_value", _value);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("UID", _currencyDefinition);
        v("V", _value);
    }

protected:
    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
    T _value = T{};
};

} // namespace quarnis
