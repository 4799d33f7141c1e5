/*
 * Turns a float colour into hexadecimal text, one channel at a time through a shared helper.
 */
#include "visuals/core/ColorExtensions.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

namespace {

void AppendChannel(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // NaN passes through std::clamp unchanged, and converting it to int would be undefined.
    const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // Truncates: 0.5 gives 127.5, then 127, written "7F".
    const int value = static_cast<int>(clamped * 255.0f);
    out.push_back(kDigits[(value >> 4) & 0xF]);
    out.push_back(kDigits[value & 0xF]);
}

} // namespace

std::string ColorExtensions::ToHexString(engine::Color color) {
    std::string hex;
    hex.reserve(7);
    hex.push_back('#');
    AppendChannel(hex, color.r);
    AppendChannel(hex, color.g);
    AppendChannel(hex, color.b);
    return hex;
}

} // namespace quarnis
