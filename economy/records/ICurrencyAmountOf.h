#pragma once
// An amount whose value type is known: its value and the operations that keep that type.

#include "economy/records/ICurrencyAmount.h"

#include <memory>

namespace quarnis {

template <class T>
class CurrencyAmount;

template <class T>
class ICurrencyAmountOf : public ICurrencyAmount {
public:
    using ICurrencyAmount::Add;
    using ICurrencyAmount::Subtract;

    virtual T Value() const = 0;
    // A copy of this amount when the other is of another currency.
    virtual std::shared_ptr<CurrencyAmount<T>> Add(const ICurrencyAmountOf<T>& amount) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> Add(T addValue) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> Subtract(const ICurrencyAmountOf<T>& amount) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> Subtract(T subValue) const = 0;
    virtual std::shared_ptr<CurrencyAmount<T>> CopyWithValue(T newValue) const = 0;
};

} // namespace quarnis
