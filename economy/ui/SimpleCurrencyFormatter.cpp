/*
 * Passes ByValueType a generic lambda, so one body writes the amount in whichever numeric type it
 * is called with.
 */
#include "economy/ui/SimpleCurrencyFormatter.h"

#include "economy/ui/CurrencyNumberText.h"

namespace quarnis {

std::string SimpleCurrencyFormatter::FormatValue(const ICurrencyAmount* amount) const {
    return CurrencyNumberText::ByValueType(
        amount, [this](auto value) { return CurrencyNumberText::Write(value, _UseThousandSeparator); });
}

} // namespace quarnis
