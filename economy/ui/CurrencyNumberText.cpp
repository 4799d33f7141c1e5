/*
 * Turns an int, a float or a double into text in one of two forms: the large-number form of
 * FormatHelper when separators are asked for, or else the plain digits.
 */
#include "economy/ui/CurrencyNumberText.h"

#include "core/data/FormatHelper.h"

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"

namespace quarnis::CurrencyNumberText {

using Vanto::Utils::Helpers::FormatHelper;

std::string Write(int value, bool useThousandSeparator) {
    return useThousandSeparator ? FormatHelper::FormatLargeNumber(value) : std::to_string(value);
}

// The invariant culture keeps the decimal mark a point, whatever the device's language.
std::string Write(float value, bool useThousandSeparator) {
    return useThousandSeparator ? FormatHelper::FormatLargeNumber(value)
                                : base::runtime::FormatNumber(value, {}, base::runtime::CultureInfo::Invariant());
}

std::string Write(double value, bool useThousandSeparator) {
    return useThousandSeparator ? FormatHelper::FormatLargeNumber(value, 0)
                                : base::runtime::FormatNumber(value, {}, base::runtime::CultureInfo::Invariant());
}

} // namespace quarnis::CurrencyNumberText
