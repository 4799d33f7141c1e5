/*
 * Decodes UTF-8 forwards or backwards one code point at a time and classifies code points by
 * binary search in range tables. The decoders report how many bytes they used, which is how
 * callers move through a text. Malformed bytes count as one byte each, so a scan in either
 * direction keeps advancing.
 */
#include "visuals/core/UnicodeCategories.h"

#include "base/runtime/Utf8.h"

#include <algorithm>
#include <iterator>

namespace quarnis::Lumetra {
namespace {

// Both ends are included.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

#include "visuals/core/UnicodeCategoryRanges.inc"

template <std::size_t N>
bool InRanges(const CodePointRange (&ranges)[N], char32_t c) {
    // Finds the first range that starts after c, so only the one before it can hold c. The tables
    // must therefore be sorted and free of overlaps. With 10–20 and 30–40, 25 lands on the second
    // range, and the first ends too early.
    const auto* it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                      [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return it != std::begin(ranges) && c <= std::prev(it)->last;
}

char32_t Decode(std::string_view text, std::size_t i, std::size_t length) {
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended where char is
    // signed.
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
    // The length must be 2, 3 or 4 and already checked against the text. The bytes C3 A9 give (3
    // << 6) | 0x29, which is U+00E9.
    switch (length) {
    case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
}

} // namespace

bool UnicodeCategories::IsPunctuation(char32_t c) { return InRanges(kPunctuation, c); }
bool UnicodeCategories::IsDecimalDigit(char32_t c) { return InRanges(kDecimalDigit, c); }
bool UnicodeCategories::IsNumber(char32_t c) { return InRanges(kNumber, c); }
bool UnicodeCategories::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || InRanges(kSeparator, c);
}

char32_t UnicodeCategories::DecodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = 1;
    if (lead < 0x80) return lead;
    const std::size_t sequence = base::runtime::Utf8SequenceLength(text, i);
    if (sequence == 0) return kReplacement;
    length = sequence;
    return Decode(text, i, sequence);
}

char32_t UnicodeCategories::DecodeBefore(std::string_view text, std::size_t end, std::size_t& length) {
    // A sequence is at most four bytes: look back over up to three continuation bytes for its lead.
    for (std::size_t back = 2; back <= 4 && back <= end; ++back) {
        const std::size_t start = end - back;
        // The sequence must end exactly at `end`; a shorter or longer one found on the way back is
        // not the character wanted.
        if (base::runtime::Utf8SequenceLength(text, start) == back) {
            length = back;
            return Decode(text, start, back);
        }
    }
    length = 1;
    const auto last = static_cast<unsigned char>(text[end - 1]);
    return last < 0x80 ? last : kReplacement;
}

} // namespace quarnis::Lumetra
