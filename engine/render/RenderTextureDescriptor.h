/*
 * Holds the settings a render texture is made from, and compares and serialises them. A default
 * one has zero sides and is refused until a size is set.
 */
#pragma once
// Everything that tells two render textures apart for the temporary pool.

#include "engine/render/TextureFormat.h"

namespace engine {

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    // 0, 16, 24 or 32.
    int depthBufferBits = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    // 1, 2, 4 or 8.
    int msaaSamples = 1;
    bool useMipMap = false;
    bool useDynamicScale = false;

    constexpr RenderTextureDescriptor() = default;
    constexpr RenderTextureDescriptor(int width_, int height_,
                                      RenderTextureFormat format = RenderTextureFormat::Default, int depth = 0)
        : width(width_), height(height_), depthBufferBits(depth), colorFormat(format) {}

    // Compares every member, so a new member takes part in pool matching by itself. Two 256x256
    // descriptors with depths 0 and 24 differ and never share a texture.
    friend constexpr bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;

    // The strings are the keys used in data, so renaming one stops existing data from matching it.
    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("height", height);
        v("depthBufferBits", depthBufferBits);
        v("colorFormat", colorFormat);
        v("msaaSamples", msaaSamples);
        v("useMipMap", useMipMap);
        v("useDynamicScale", useDynamicScale);
    }
};

} // namespace engine
