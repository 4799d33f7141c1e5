/*
 * Turns raw file bytes into UTF-8 by looking at the leading byte-order mark. The mark selects a
 * decoder and is cut off; the UTF-16 and UTF-32 decoders assemble code units in the given byte
 * order and pass each code point to one shared encoder. Malformed units are replaced there, so
 * decoding doesn't stop at them.
 */
#include "core/extensions/TextEncoding.h"

#include <cstdint>

namespace quarnis {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the Unicode limit have no valid UTF-8 form. Replacing them here
    // covers lone UTF-16 surrogates and bad UTF-32 units alike.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three-byte form: 0x20AC splits into 2, 0x02 and 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t size, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Takes the most significant byte first in either order: little-endian AC 20 is read from
        // its end, giving 0x20AC.
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2) {
        const std::uint32_t unit = Unit(bytes, i, 2, bigEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 4 <= bytes.size()) {
            const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
                // = 0x1F600.
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low half; the loop's own step skips the high one.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit); // a lone surrogate becomes U+FFFD
    }
    // An odd trailing byte can't form a unit and becomes one replacement character.
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) AppendUtf8(out, Unit(bytes, i, 4, bigEndian));
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

} // namespace

std::string TextEncoding::DecodeWithByteOrderMark(std::string_view bytes) {
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
    // Must come before the UTF-16 test, because this mark begins with the same FF FE. The sv
    // literals keep the zero bytes, where a plain C string would end at the first.
    if (starts("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes.substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (starts("\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (starts("\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

} // namespace quarnis
