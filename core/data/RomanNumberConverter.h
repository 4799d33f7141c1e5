#pragma once
// Roman numerals for skill levels.

#include <string>
#include <string_view>

namespace quarnis::Vanto::Utils {

class RomanNumberConverter {
public:
    // "" for 0 and below; from 4000 on "M" repeats.
    static std::string ToRoman(int number);
    // Sums by the subtractive rule, canonical or not ("IIII" is 4, "IC" 99); another character than
    // I, V, X, L, C, D, M throws std::out_of_range.
    static int FromRoman(std::string_view roman);
};

} // namespace quarnis::Vanto::Utils
