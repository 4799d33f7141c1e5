#pragma once
// Which number a display with a total writes first.

namespace quarnis {

enum class CurrencyDisplayTotalAmountOrder {
    FirstTotal = 0,
    FirstCurrent = 1,
};

} // namespace quarnis
