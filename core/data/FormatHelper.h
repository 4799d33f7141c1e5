#pragma once
// Large numbers with "," between groups of three integer digits, for currency displays.

#include <cstdint>
#include <string>

namespace quarnis::Vanto::Utils::Helpers {

class FormatHelper {
public:
    // The device culture's decimal text, grouped.
    static std::string FormatLargeNumber(std::int64_t value);
    // The device culture's general text (7 significant digits), integer digits grouped.
    static std::string FormatLargeNumber(float value);
    // The invariant general text (15 significant digits) with at least the given number of decimals.
    static std::string FormatLargeNumber(double value, int forcedMinDecimalDigits = 0);
    static std::string FormatLargeNumber(int value) { return FormatLargeNumber(static_cast<std::int64_t>(value)); }

    // Inserts "," between groups of three in the digit run that starts at `start` and has `count` digits.
    static void GroupDigits(std::string& text, std::size_t start, std::size_t count);
};

} // namespace quarnis::Vanto::Utils::Helpers
