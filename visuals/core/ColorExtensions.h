#pragma once
// Colour helpers of the effects framework; the item rarity names write their colour with ToHexString.

#include "engine/math/Color.h"

#include <string>

namespace quarnis {

struct ColorExtensions {
    // "#RRGGBB" in upper-case digits, each channel clamped to 0..1, times 255 and truncated (NaN as 0);
    // alpha is not written.
    static std::string ToHexString(engine::Color color);
    static engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};

} // namespace quarnis
