#pragma once
// The number texts the currency formatters share: grouped with "," when asked, else plain (the
// invariant general form for reals: as many decimals as the value needs, none for whole values).

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/ICurrencyAmountOf.h"

#include <string>

namespace quarnis::CurrencyNumberText {

std::string Write(int value, bool useThousandSeparator);
std::string Write(float value, bool useThousandSeparator);
std::string Write(double value, bool useThousandSeparator);

// write(value) of an int, float or double amount; "" for a missing amount or another value type.
template <class F>
std::string ByValueType(const ICurrencyAmount* amount, F&& write) {
    if (const auto* intAmount = dynamic_cast<const ICurrencyAmountOf<int>*>(amount)) return write(intAmount->Value());
    if (const auto* floatAmount = dynamic_cast<const ICurrencyAmountOf<float>*>(amount))
        return write(floatAmount->Value());
    if (const auto* doubleAmount = dynamic_cast<const ICurrencyAmountOf<double>*>(amount))
        return write(doubleAmount->Value());
    return std::string();
}

} // namespace quarnis::CurrencyNumberText
