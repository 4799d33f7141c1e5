#pragma once
// Unicode general categories of code points, and stepping through UTF-8 text by code point. Text that
// is not well-formed UTF-8 is read byte by byte, each stray byte as U+FFFD (which is in no category).

#include <cstddef>
#include <string_view>

namespace quarnis::Lumetra {

struct UnicodeCategories {
    static constexpr char32_t kReplacement = 0xFFFD;

    // Connector, dash, open, close, initial, final and other punctuation.
    static bool IsPunctuation(char32_t c);
    // Decimal digits of every script.
    static bool IsDecimalDigit(char32_t c);
    // Decimal digits, letter numbers and other numbers.
    static bool IsNumber(char32_t c);
    // Space, line and paragraph separators, and the control characters tab to carriage return and
    // next line.
    static bool IsWhiteSpace(char32_t c);

    // The code point that starts at text[i] (i < size); `length` receives its byte count.
    static char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t& length);
    // The code point that ends right before text[end] (0 < end <= size); `length` receives its byte count.
    static char32_t DecodeBefore(std::string_view text, std::size_t end, std::size_t& length);
};

} // namespace quarnis::Lumetra
