#pragma once
// The prices a special offer shows: the price before its discount, worked out in whole cents, and a
// price text in the store currency's culture.

#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace quarnis {

class SpecialOfferPricing {
public:
    // max(round(p × 100 / (100 − d)) − 0.01, p), the rounding to a whole number sending halves to the
    // even neighbour; none for a discount below 0 or of 100 and more, which has no price before it.
    static std::optional<double> PreDiscountPrice(double price, int percentDiscount);
    // The "C" form of the first specific culture of the ISO code when the label's font can draw that
    // culture's currency symbol (or there is no label); else the number, a blank and the code.
    static std::string FormatPrice(double price, const std::string& isoCurrencyCode, const engine::Text* label);
};

} // namespace quarnis
