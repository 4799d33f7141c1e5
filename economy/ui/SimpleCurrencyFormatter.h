#pragma once
// Writes the whole value, grouped with "," when asked.

#include "economy/ui/ABaseCurrencyFormatter.h"

namespace quarnis {

class SimpleCurrencyFormatter : public ABaseCurrencyFormatter {
public:
    bool _UseThousandSeparator = false;

    std::string FormatValue(const ICurrencyAmount* amount) const override;

    template <class V>
    void Fields(V& v) {
        v("_UseThousandSeparator", _UseThousandSeparator);
    }
};

} // namespace quarnis
