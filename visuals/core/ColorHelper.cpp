/*
 * Converts byte colours to upper-case hexadecimal text and parses such text back. Parsing first
 * strips the prefixes, then checks the length, and only then reads pairs of digits, so the pair
 * reader needs no bounds check of its own.
 */
#include "visuals/core/ColorHelper.h"

#include <cstdint>
#include <stdexcept>

namespace quarnis::Lumetra {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller guarantees that at + 1 is inside text; original is the unstripped input, kept for the
// error message.
std::uint8_t Byte(const std::string& text, std::size_t at, std::string_view original) {
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        throw std::invalid_argument("HexToColor: '" + std::string(original) + "' is not a hexadecimal colour");
    return static_cast<std::uint8_t>(high * 16 + low);
}

} // namespace

std::string ColorHelper::ColorToHex(engine::Color32 color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t channel : {color.r, color.g, color.b}) {
        text.push_back(kHex[channel >> 4]);
        text.push_back(kHex[channel & 0x0F]);
    }
    return text;
}

std::string ColorHelper::ColorToHexRGBA(engine::Color32 color) {
    std::string text = ColorToHex(color);
    // Alpha travels in the red slot so that the same digit code writes it; the first two
    // characters are its pair.
    text += ColorToHex(engine::Color32(color.a, 0, 0, 0)).substr(0, 2);
    return text;
}

engine::Color ColorHelper::HexToColor(std::string_view hex) {
    std::string text;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        // Only a lower-case x counts, at any position; an upper-case "0X" stays and its X fails as
        // a digit.
        if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
            ++i;
            continue;
        }
        text.push_back(hex[i]);
    }
    if (text.size() < 6)
        throw std::invalid_argument("HexToColor: '" + std::string(hex) + "' has fewer than six hexadecimal digits");
    // With 7 characters, or more than 8, the colour is opaque and everything after the sixth is
    // ignored.
    const std::uint8_t alpha = text.size() == 8 ? Byte(text, 6, hex) : 255;
    return engine::Color32(Byte(text, 0, hex), Byte(text, 2, hex), Byte(text, 4, hex), alpha);
}

} // namespace quarnis::Lumetra
