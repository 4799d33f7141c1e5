/*
 * Shortens a currency value by dividing it and adding a letter. FormatValue leaves the choice of
 * numeric type to ByValueType, and WithLetter does its comparisons and division in that type.
 */
#include "economy/ui/SimpleLetterSuffixedCurrencyFormatter.h"

#include "economy/ui/CurrencyNumberText.h"

namespace quarnis {

namespace {

// The quotient is whatever T's division gives: whole for int, real for float and double.
template <class T>
std::string WithLetter(T value, bool useThousandSeparator) {
    using Formatter = SimpleLetterSuffixedCurrencyFormatter;
    // The larger limit must be tested first, or 2500000 would pass the thousand test and come out
    // as "2500K". There is no letter above M, so an int of 1500000000 gives a quotient of 1500,
    // which can itself be grouped.
    if (value >= static_cast<T>(Formatter::MEGA))
        return CurrencyNumberText::Write(static_cast<T>(value / static_cast<T>(Formatter::MEGA)),
                                         useThousandSeparator) +
               'M';
    if (value >= static_cast<T>(Formatter::KILO))
        return CurrencyNumberText::Write(static_cast<T>(value / static_cast<T>(Formatter::KILO)),
                                         useThousandSeparator) +
               'K';
    return CurrencyNumberText::Write(value, useThousandSeparator);
}

} // namespace

std::string SimpleLetterSuffixedCurrencyFormatter::FormatValue(const ICurrencyAmount* amount) const {
    return CurrencyNumberText::ByValueType(amount,
                                           [this](auto value) { return WithLetter(value, _UseThousandSeparator); });
}

} // namespace quarnis
