#pragma once
// Writes millions as "<n>M" and thousands as "<n>K": whole quotients for int amounts (1999 is "1K"),
// real ones for float and double amounts (1500 is "1.5K"). Values below a thousand, negative ones
// included, are written whole.

#include "economy/ui/ABaseCurrencyFormatter.h"

namespace quarnis {

class SimpleLetterSuffixedCurrencyFormatter : public ABaseCurrencyFormatter {
public:
    static constexpr int KILO = 1000;
    static constexpr int MEGA = 1000000;

    bool _UseThousandSeparator = false;

    std::string FormatValue(const ICurrencyAmount* amount) const override;

    template <class V>
    void Fields(V& v) {
        v("_UseThousandSeparator", _UseThousandSeparator);
    }
};

} // namespace quarnis
