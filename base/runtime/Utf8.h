#pragma once
// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), checked byte by byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace base::runtime {

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at text[i], or 0 when
// there is none there (ASCII bytes included: they are sequences of their own).
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

inline bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x80) continue;
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length - 1;
    }
    return true;
}

// The text with U+FFFD in place of each byte that starts no well-formed sequence, so that it has a
// JSON form (text cut in the middle of a character, bytes from another program).
std::string RepairedUtf8(std::string_view text);

} // namespace base::runtime
