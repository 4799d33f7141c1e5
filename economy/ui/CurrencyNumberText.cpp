#include "economy/ui/CurrencyNumberText.h"

#include "core/data/FormatHelper.h"

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/NumberFormat.h"

namespace quarnis::CurrencyNumberText {

using Vanto::Utils::Helpers::FormatHelper;

std::string Write(int value, bool useThousandSeparator) {
    return useThousandSeparator ? FormatHelper::FormatLargeNumber(value) : std::to_string(value);
}

std::string Write(float value, bool useThousandSeparator) {
    return useThousandSeparator
               ? FormatHelper::FormatLargeNumber(value)
               : platform::runtime::FormatNumber(value, {}, platform::runtime::CultureInfo::Invariant());
}

std::string Write(double value, bool useThousandSeparator) {
    return useThousandSeparator
               ? FormatHelper::FormatLargeNumber(value, 0)
               : platform::runtime::FormatNumber(value, {}, platform::runtime::CultureInfo::Invariant());
}

} // namespace quarnis::CurrencyNumberText
