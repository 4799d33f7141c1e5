#pragma once
// A definition asset that writes a currency amount as text.

#include "economy/records/ICurrencyAmount.h"

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class ABaseCurrencyFormatter : public engine::Asset {
public:
    // "" for a missing amount or a value type the formatter does not know.
    virtual std::string FormatValue(const ICurrencyAmount* amount) const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ABaseCurrencyFormatter() = default;
};

} // namespace quarnis
