#pragma once
// An amount of one currency: the currency (may be none) and a number of its units (may be negative).
// Immutable: every operation that yields an amount makes a new one through the value type's utility
// bundle (CurrencyAmountInt for int, CurrencyAmountDouble for double; a float amount cannot be made).
// Sums and differences wrap around like the value type's own arithmetic: amounts are values, not money
// held. Two amounts are equal only when they are the same object.
//
// In saves an object with "UID" (the currency's save id) and "V"; in designer data the fields
// "_currencyDefinition" (the definition asset) and "_value".

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ICurrencyAmountOf.h"
#include "economy/records/ICurrencyUtilityBundle.h"

#include "core/variables/Operators.h"

#include <memory>
#include <string>

namespace quarnis {

template <class T>
class CurrencyAmount : public ICurrencyAmountOf<T> {
public:
    using RoundingMode = ICurrencyAmount::RoundingMode;

    CurrencyAmount() = default;
    CurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> currency, T value)
        : _currencyDefinition(std::move(currency)), _value(value) {}

    // The amount of the value type's concrete class (the bundles are declared beside those classes).
    static std::shared_ptr<CurrencyAmount<T>> CreateNew(std::shared_ptr<ABaseCurrencyDefinition> currency, T value) {
        return GenericCurrencyUtilityOf<T>::UtilityBundle().CreateCurrencyAmount(std::move(currency), value);
    }

    const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const override { return _currencyDefinition; }
    T Value() const override { return _value; }

    // Exactly zero (for double also -0.0).
    bool IsFree() const override { return Operator::Equals<T>(_value, Operator::Zero<T>()); }
    // A currency that is not the undefined int placeholder.
    bool IsDefined() const { return _currencyDefinition && _currencyDefinition->UniqueID() != "_undefInt"; }
    // The currency's UniqueID, "_undef" without a currency.
    std::string GetID() const override { return _currencyDefinition ? _currencyDefinition->UniqueID() : "_undef"; }

    std::shared_ptr<ICurrencyAmount> Add(const ICurrencyAmount* amount) const override {
        const auto* typed = dynamic_cast<const CurrencyAmount<T>*>(amount);
        return typed ? std::shared_ptr<ICurrencyAmount>(Add(*typed)) : std::shared_ptr<ICurrencyAmount>(Copy());
    }
    std::shared_ptr<ICurrencyAmount> Subtract(const ICurrencyAmount* amount) const override {
        const auto* typed = dynamic_cast<const CurrencyAmount<T>*>(amount);
        return typed ? std::shared_ptr<ICurrencyAmount>(Subtract(*typed)) : std::shared_ptr<ICurrencyAmount>(Copy());
    }
    std::shared_ptr<CurrencyAmount<T>> Add(const ICurrencyAmountOf<T>& amount) const override {
        if (amount.CurrencyDefinition() != _currencyDefinition) return Copy();
        return NewAmount(_currencyDefinition, Operator::Add<T>(_value, amount.Value()));
    }
    std::shared_ptr<CurrencyAmount<T>> Add(T addValue) const override {
        return NewAmount(_currencyDefinition, Operator::Add<T>(_value, addValue));
    }
    std::shared_ptr<CurrencyAmount<T>> Subtract(const ICurrencyAmountOf<T>& amount) const override {
        if (amount.CurrencyDefinition() != _currencyDefinition) return Copy();
        return NewAmount(_currencyDefinition, Operator::Subtract<T>(_value, amount.Value()));
    }
    std::shared_ptr<CurrencyAmount<T>> Subtract(T subValue) const override {
        return NewAmount(_currencyDefinition, Operator::Subtract<T>(_value, subValue));
    }

    std::shared_ptr<CurrencyAmount<T>> Multiply(double scalar, RoundingMode roundingMode) const {
        return MultiplyTyped(scalar, roundingMode);
    }
    std::shared_ptr<CurrencyAmount<T>> Multiply(float scalar, RoundingMode roundingMode) const {
        return MultiplyTyped(scalar, roundingMode);
    }
    std::shared_ptr<CurrencyAmount<T>> Multiply(int scalar, RoundingMode roundingMode) const {
        return MultiplyTyped(scalar, roundingMode);
    }
    std::shared_ptr<CurrencyAmount<T>> Multiply(double scalar) const { return MultiplyTyped(scalar); }
    std::shared_ptr<CurrencyAmount<T>> Multiply(float scalar) const { return MultiplyTyped(scalar); }
    std::shared_ptr<CurrencyAmount<T>> Multiply(int scalar) const { return MultiplyTyped(scalar); }

    std::shared_ptr<CurrencyAmount<T>> Copy() const { return NewAmount(_currencyDefinition, _value); }
    std::shared_ptr<CurrencyAmount<T>> CopyWithValue(T newValue) const override {
        return NewAmount(_currencyDefinition, newValue);
    }

    int CompareTo(const ICurrencyAmount* amount) const override {
        const auto* typed = dynamic_cast<const CurrencyAmount<T>*>(amount);
        return typed ? Operator::CompareTo<T>(_value, typed->_value) : -1;
    }
    // 0 when either currency is missing or they differ.
    int CompareTo(const CurrencyAmount<T>& other) const {
        if (!_currencyDefinition || !other._currencyDefinition || _currencyDefinition != other._currencyDefinition)
            return 0;
        return Operator::CompareTo<T>(_value, other._value);
    }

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
    // CreateNew for this value type; the concrete classes give it, so that this header does not need
    // their utility bundles.
    virtual std::shared_ptr<CurrencyAmount<T>> NewAmount(std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                         T value) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> MultiplyTyped(double scalar, RoundingMode roundingMode) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> MultiplyTyped(float scalar, RoundingMode roundingMode) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> MultiplyTyped(int scalar, RoundingMode roundingMode) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> MultiplyTyped(double scalar) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> MultiplyTyped(float scalar) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> MultiplyTyped(int scalar) const = 0;

    double ValueAsDouble() const override { return static_cast<double>(_value); }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(double scalar, RoundingMode roundingMode) const override {
        return MultiplyTyped(scalar, roundingMode);
    }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(float scalar, RoundingMode roundingMode) const override {
        return MultiplyTyped(scalar, roundingMode);
    }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(int scalar, RoundingMode roundingMode) const override {
        return MultiplyTyped(scalar, roundingMode);
    }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(double scalar) const override { return MultiplyTyped(scalar); }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(float scalar) const override { return MultiplyTyped(scalar); }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(int scalar) const override { return MultiplyTyped(scalar); }
    std::shared_ptr<ICurrencyAmount> CopyAmount() const override { return Copy(); }

    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
    T _value = T{};
};

} // namespace quarnis
