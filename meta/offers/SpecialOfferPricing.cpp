/*
 * Works backwards from a discounted price to a whole-unit price less one cent, using integer
 * arithmetic, and formats prices by currency with a plain fallback when no culture or drawable
 * symbol is found.
 */
#include "meta/offers/SpecialOfferPricing.h"

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quarnis {

std::optional<double> SpecialOfferPricing::PreDiscountPrice(double price, int percentDiscount) {
    if (percentDiscount < 0 || percentDiscount >= 100) return std::nullopt;
    const std::int64_t cents = std::llround(price * 100.0);
    // p × 100 / (100 − d) in whole units is cents / (100 − d).
    const std::int64_t divisor = 100 - percentDiscount;
    std::int64_t units = cents / divisor;
    const std::int64_t rest = cents % divisor;
    // A tie goes to the even unit: 1.25 at 50% is 125 / 50 = 2 rest 25, which stays 2.
    if (2 * rest > divisor || (2 * rest == divisor && units % 2 != 0)) ++units;
    // 4.99 at 75% rounds 499 / 25 up to 20 and gives 19.99; 5.30 at 0% would give 4.99, so the
    // price itself is the floor.
    const std::int64_t before = std::max(units * 100 - 1, cents);
    return static_cast<double>(before) / 100.0;
}

std::string SpecialOfferPricing::FormatPrice(double price, const std::string& isoCurrencyCode,
                                             const engine::Text* label) {
    using base::runtime::CultureInfo;
    const std::optional<CultureInfo> culture = CultureInfo::FindSpecificCultureByISOCurrency(isoCurrencyCode);
    if (culture && (label == nullptr || label->HasCharacters(culture->CurrencySymbol())))
        return base::runtime::FormatNumber(price, "C", *culture);
    return base::runtime::FormatNumber(price, "F2", CultureInfo::Current()) + " " + isoCurrencyCode;
}

} // namespace quarnis
