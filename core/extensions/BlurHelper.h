#pragma once
// Box blur on the CPU over readable 2D textures. A pass runs along rows or columns with running sums
// over 2 * radius + 1 pixels, edges repeated; the result's alpha is always 1. A negative radius, a
// destination that is the source, or one of another size is std::invalid_argument.

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace quarnis {

struct BlurHelper {
    // One pass from the source into the destination, which is applied at the end.
    static void OneDimensialBlur(const engine::Texture2D& srcTex, engine::Texture2D& destText, int radius,
                                 bool horizontal);
    // One pass into a new texture of the source's size and format without mip chain; the source is
    // destroyed when asked.
    static std::shared_ptr<engine::Texture2D> OneDimensialBlur(const std::shared_ptr<engine::Texture2D>& srcTex,
                                                               int radius, bool horizontal, bool disposeSourceTexture);
    // `iterations` rounds of a horizontal then a vertical pass. The source is left as it is (destroyed
    // when asked): the rounds run on a new texture, which is returned, through one scratch texture,
    // which is destroyed.
    static std::shared_ptr<engine::Texture2D> Blur(const std::shared_ptr<engine::Texture2D>& srcTex, int radius,
                                                   int iterations, bool disposeSourceTexture);

    // The pixel with x (or y) clamped into the texture.
    static engine::Color GetPixelWithXCheck(const engine::Texture2D& tex, int x, int y);
    static engine::Color GetPixelWithYCheck(const engine::Texture2D& tex, int x, int y);
};

} // namespace quarnis
