#pragma once
// CPU-side copies of textures: a 2D texture's pixels into a new one, and a render texture read back
// into a new 2D texture. The source must be readable; the engine's error reaches the caller otherwise.

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFormat.h"

#include <memory>

namespace quarnis {

struct TextureUtils {
    // A new texture of the same size (32-bit RGBA with a mip chain) holding the source's pixels, applied.
    static std::shared_ptr<engine::Texture2D> GetCopy(const engine::Texture2D& texture);
    // GetCopy for a 2D texture; any other texture has no pixels to copy and gives a new, clear 2D
    // texture of its size.
    static std::shared_ptr<engine::Texture2D> Get2DCopy(const engine::Texture& texture);
    // The render texture's whole picture read into a new texture of its size, applied. The active
    // render texture is the same afterwards, also when reading fails.
    static std::shared_ptr<engine::Texture2D>
    ToTexture2D(engine::RenderTexture& renderTexture,
                engine::TextureFormat textureFormat = engine::TextureFormat::RGBA32, bool mipChain = false);
};

} // namespace quarnis
