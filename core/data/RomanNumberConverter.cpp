/*
 * Converts numbers to Roman numerals by repeatedly taking the largest value that fits, and back in
 * one left-to-right pass that corrects for subtractive pairs.
 */
#include "core/data/RomanNumberConverter.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace quarnis::Vanto::Utils {
namespace {

// Must stay in descending order, with the subtractive pairs as entries of their own: 1994 becomes
// M, CM, XC, IV.
constexpr std::pair<int, std::string_view> ToRomanDictionary[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
};

int ToNumber(char letter) {
    switch (letter) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: throw std::out_of_range(std::string("The given key '") + letter + "' was not present in the dictionary.");
    }
}

} // namespace

std::string RomanNumberConverter::ToRoman(int number) {
    std::string roman;
    for (const auto& [value, numeral] : ToRomanDictionary) {
        while (number >= value) {
            roman.append(numeral);
            number -= value;
        }
    }
    return roman;
}

int RomanNumberConverter::FromRoman(std::string_view roman) {
    // Wide sum: a long enough text of "M" must not overflow on the way.
    long long sum = 0;
    int previous = 0;
    for (char c : roman) {
        const int value = ToNumber(c);
        // A smaller previous letter was already added, so it is taken off twice: "IX" adds 1, then
        // 10 - 2 = 8, giving 9.
        sum += previous < value ? value - 2LL * previous : value;
        previous = value;
    }
    if (sum > INT32_MAX) throw std::overflow_error("Roman numeral is too large");
    return static_cast<int>(sum);
}

} // namespace quarnis::Vanto::Utils
