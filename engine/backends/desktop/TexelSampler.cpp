/*
 * Picks the nearest texel from packed pixels and decodes it to a float colour, without filtering.
 * Clamped only tests the range and then goes through Repeat, which checks the size and the
 * coordinates before it indexes.
 */
#include "engine/backends/desktop/TexelSampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::desktop {

bool TexelSampler::Valid() const {
    // The product is taken in size_t, where large sizes do not overflow an int.
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

Color TexelSampler::Decode(std::uint32_t w) {
    return {((w >> 16) & 0xFFu) / 255.0f, ((w >> 8) & 0xFFu) / 255.0f, (w & 0xFFu) / 255.0f, (w >> 24) / 255.0f};
}

Color TexelSampler::Repeat(float u, float v) const {
    if (!Valid() || !std::isfinite(u) || !std::isfinite(v)) return {0, 0, 0, 0};
    // Floor also wraps negatives upwards: 1.25 and -0.75 both become 0.25.
    u -= std::floor(u);
    v -= std::floor(v);
    const int x = std::min(width - 1, static_cast<int>(u * static_cast<float>(width)));
    // Rows are stored top first, so v is turned over; v 0 gives exactly height, which the min
    // brings back to the last row.
    const int row = std::min(height - 1, static_cast<int>((1.0f - v) * static_cast<float>(height)));
    return Decode(
        pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
}

Color TexelSampler::Clamped(float u, float v) const {
    // Written as a negated range so that NaN is refused too.
    if (!(u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f)) return {0, 0, 0, 0};
    // Exactly 1 would wrap round to 0 in Repeat, so it is held just below.
    return Repeat(std::min(u, 0.99999f), std::min(v, 0.99999f));
}

} // namespace engine::desktop
