#pragma once
// Text helpers of the effects framework (not the game framework's helper of the same name): the number
// and the currency symbol of a store's price text, ordinals, short number texts, punctuation, a hash
// that is the same in every run, and SHA-256. Texts are UTF-8; "character" means a code point, and
// punctuation, numbers and spaces are those of the Unicode categories.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnis::Lumetra {

struct StringHelper {
    // Patterns of the two text filters, written out: any character that is not a decimal digit, a comma
    // or a dot; an opening parenthesis, the shortest run of characters other than a line feed, a
    // closing parenthesis.
    static constexpr std::string_view REGEX_PARSE_NUMBER = "[^\\d,.]";
    static constexpr std::string_view REGEX_PARENTHESIS_TEXT = "\\(.*?\\)";

    // Only the decimal digits, commas and dots.
    static std::string GetPriceStringFromMarketPriceAndCurrency(std::string_view marketPriceAndCurrency);
    // Without spaces, commas, dots and the digits 0 to 9.
    static std::string GetCurrencySymbol(std::string_view source);
    // Without spaces, commas and dots the text is not empty and does not start with a number.
    static bool IsCurrencyLeading(std::string_view source);
    // Every parenthesised part (REGEX_PARENTHESIS_TEXT) removed.
    static std::string TrimParenthesisText(std::string_view source);
    // "1st", "2nd", "3rd", "4th", "11th", "112th", "21st"; 0 and below the number alone.
    static std::string AddOrdinal(std::int64_t num);
    // Invariant culture: "1.5B", "1000M", "1.2K" at most one decimal, rounded; below 1,000 the whole
    // number grouped by threes ("-5,000").
    static std::string FormatNumberToShortString(std::int64_t value);
    // Two multiply-xor lanes over the text's UTF-16 code units, wrapping at 32 bits.
    static std::int32_t GetDeterministicHashCode(std::string_view str);
    static std::string TrimPunctuation(std::string_view value);
    static std::string GetStartingPunctuations(std::string_view text);
    static std::string GetEndingPunctuations(std::string_view text);
    // 64 upper-case hex digits of the SHA-256 of the text's bytes; empty for the empty text.
    static std::string GetStringSha256Hash(std::string_view text);
};

} // namespace quarnis::Lumetra
