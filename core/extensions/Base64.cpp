#include "core/extensions/Base64.h"

#include <array>
#include <stdexcept>

namespace quarnis {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> kValues = MakeValues();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void Refuse(std::size_t position, const char* problem) {
    throw std::invalid_argument("Not valid Base64 text: " + std::string(problem) + " at position " +
                                std::to_string(position));
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[(v >> shift) & 63]);
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= std::uint32_t(bytes[i + 1]) << 8;
        text.push_back(kAlphabet[(v >> 18) & 63]);
        text.push_back(kAlphabet[(v >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;   // characters in the current group of four
    int padding = 0; // "=" seen; only more "=" and white space may follow
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsSpace(c)) continue;
        if (c == '=') {
            if (count + padding < 2) Refuse(i, "padding too early");
            if (++padding > 2) Refuse(i, "too much padding");
            continue;
        }
        const std::int8_t value = kValues[static_cast<unsigned char>(c)];
        if (value < 0) Refuse(i, "a character outside the alphabet");
        if (padding > 0) Refuse(i, "a character after the padding");
        group = (group << 6) | std::uint32_t(value);
        if (++count == 4) {
            bytes.push_back(std::uint8_t(group >> 16));
            bytes.push_back(std::uint8_t(group >> 8));
            bytes.push_back(std::uint8_t(group));
            group = 0;
            count = 0;
        }
    }
    if (count == 0 && padding == 0) return bytes;
    if (count + padding != 4) Refuse(text.size(), "a group of four cut short");
    // Two characters give one byte, three give two; the unused low bits must be zero.
    if (count == 2) {
        if (group & 0xF) Refuse(text.size(), "bits left over");
        bytes.push_back(std::uint8_t(group >> 4));
    } else {
        if (group & 0x3) Refuse(text.size(), "bits left over");
        bytes.push_back(std::uint8_t(group >> 10));
        bytes.push_back(std::uint8_t(group >> 2));
    }
    return bytes;
}

} // namespace quarnis
