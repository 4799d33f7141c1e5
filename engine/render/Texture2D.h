#pragma once
// A 2D texture whose pixels code can read and write while it is readable: one at a time or all at
// once, bottom row first, at the precision of its format (8 bits per channel, rounded, for the 32-bit
// formats). Apply uploads the pixels; headless it only counts.
//
// Pixels of a texture that is not readable throw std::logic_error naming it; a pixel or block outside
// the texture throws std::out_of_range. Either way the texture is left unchanged.
//
// Data: {"$type": "Texture2D", "width": 4, "height": 2, "format": "RGBA32", "mipChain": false,
//        "isReadable": true, "wrapMode": "Clamp", "filterMode": "Point", "pixels": [COLOUR, ...]}
// where "pixels", when given, holds width x height colours, bottom row first.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DataCheck.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Texture {
public:
    // Empty until Reinitialize or loaded from data; use Create.
    Texture2D() = default;

    // A new readable texture with every pixel clear (0, 0, 0, 0 at the format's precision). Throws
    // std::invalid_argument for a side outside 1..16384 or a format that is not listed.
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true);
    // The same on this texture: new size and format, pixels cleared. Throws as Create.
    void Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    TextureFormat Format() const { return _format; }
    // 1 without a mip chain, else one level per halving of the larger side down to 1.
    int MipmapCount() const;
    bool IsReadable() const { return _readable; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Every pixel, bottom row first.
    std::vector<Color> GetPixels() const;
    // Throws std::invalid_argument unless there are width x height colours.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);

    // Uploads the pixels (counted). With makeNoLongerReadable the pixels can no longer be reached.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int ApplyCount() const { return _applyCount; }

    // Copies the block `source` (pixels, origin bottom left) of the active render texture into this
    // texture with its lower left corner at (destX, destY). Without an active render texture the screen
    // is read from the backend's screen readback; without one it holds no picture and reads as opaque black.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    template <class V>
    void Fields(V& v) {
        Texture::Fields(v);
        Shape shape{Width(), Height(), _format, _mipChain};
        v("width", shape.width);
        v("height", shape.height);
        v("format", shape.format);
        v("mipChain", shape.mipChain);
        v("isReadable", _readable);
        std::vector<Color> pixels;
        if constexpr (!ReadsData<V>) pixels = _texels.Texels();
        v("pixels", pixels);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = LoadProblem(shape, pixels, field);
            if (!problem.empty()) RefuseData(v, field, problem);
            Load(shape, pixels);
        }
    }

private:
    struct Shape {
        int width;
        int height;
        TextureFormat format;
        bool mipChain;
    };
    static std::string LoadProblem(const Shape& shape, const std::vector<Color>& pixels, std::string& field);
    void Load(const Shape& shape, const std::vector<Color>& pixels);
    void CheckReadable() const;
    void CheckBlock(int x, int y, int blockWidth, int blockHeight) const;

    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = true;
    bool _readable = true;
    int _applyCount = 0;
};

} // namespace engine
