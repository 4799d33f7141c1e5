/*
 * Keeps the change as plain numbers and attaches a currency only when an amount is asked for, so
 * the caller supplies the definition each time. CurrentValue plays no part in the amount or in the
 * comparison with zero; both use ChangeDelta alone.
 */
#pragma once
// A change of a balance: by how much, and the balance after it. A value record.

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyChange.h"

#include "core/variables/Operators.h"

#include <memory>

namespace quarnis {

template <class T>
struct CurrencyChange : ICurrencyChange {
    CurrencyChange() = default;
    CurrencyChange(T changeDelta, T currentValue) : ChangeDelta(changeDelta), CurrentValue(currentValue) {}

    std::shared_ptr<CurrencyAmount<T>>
    GetAsCurrencyAmountTyped(std::shared_ptr<ACurrencyDefinition<T>> currencyDefinition) const {
        return CurrencyAmount<T>::CreateNew(std::move(currencyDefinition), ChangeDelta);
    }
    std::shared_ptr<ICurrencyAmount>
    GetAsCurrencyAmount(const std::shared_ptr<ABaseCurrencyDefinition>& currencyDefinition) const override {
        // The cast gives null when the definition holds another value type, such as a double
        // currency passed to an int change, and CreateNew then receives that null.
        return GetAsCurrencyAmountTyped(std::dynamic_pointer_cast<ACurrencyDefinition<T>>(currencyDefinition));
    }
    int GetCompareToZero() const override { return Operator::CompareTo<T>(ChangeDelta, Operator::Zero<T>()); }

    T ChangeDelta{};
    T CurrentValue{};
};

} // namespace quarnis
