#pragma once
// The base of textures: a size, how it wraps and filters, and its texels. Game code reads and writes
// texels only through a readable Texture2D; the engine's copies (blits, camera clears, reading a
// render texture back) reach them through detail::TexelAccess.

#include "engine/assets/Asset.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextureModes.h"

namespace engine {

namespace detail {
struct TexelAccess;
}

class Texture : public Asset {
public:
    virtual int Width() const { return _texels.Width(); }
    virtual int Height() const { return _texels.Height(); }

    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    engine::FilterMode FilterMode() const { return _filterMode; }
    void SetFilterMode(engine::FilterMode mode) { _filterMode = mode; }

    template <class V>
    void Fields(V& v) {
        v("wrapMode", _wrapMode);
        v("filterMode", _filterMode);
    }

protected:
    Texture() = default;

    PixelBuffer _texels;

private:
    friend struct detail::TexelAccess;

    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    engine::FilterMode _filterMode = engine::FilterMode::Bilinear;
};

namespace detail {
struct TexelAccess {
    static PixelBuffer& Of(Texture& texture) { return texture._texels; }
    static const PixelBuffer& Of(const Texture& texture) { return texture._texels; }
};
} // namespace detail

} // namespace engine
