#pragma once
// The texels of a texture: width x height colours, bottom row first, each kept at the precision of
// the texture's format. Indices are not checked here; the textures check them.

#include "engine/math/Color.h"
#include "engine/render/PixelFormat.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class PixelBuffer {
public:
    static constexpr int kMaxSize = 16384;

    // Every texel becomes `fill` at the format's precision. Throws std::invalid_argument unless both
    // sides are within 1..kMaxSize.
    void Reset(int width, int height, const PixelFormat& format, Color fill = Color::Clear());
    // The same size and texels in another format.
    void Convert(const PixelFormat& format);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const PixelFormat& Format() const { return _format; }
    bool Empty() const { return _texels.empty(); }

    Color Get(int x, int y) const { return _texels[Index(x, y)]; }
    void Set(int x, int y, Color color) { _texels[Index(x, y)] = _format.Quantise(color); }
    void Fill(Color color);
    // The part of the block that lies inside.
    void FillBlock(int x, int y, int width, int height, Color color);
    const std::vector<Color>& Texels() const { return _texels; }

    // Whether the block lies inside (a block of no size: when its corner lies inside or on the edge).
    bool Contains(int x, int y, int width, int height) const;
    // Copies `source` over the whole buffer, scaled to fit with the nearest texel.
    void CopyScaled(const PixelBuffer& source);

    // Why a size is refused, or "" when it is accepted.
    static std::string SizeProblem(int width, int height);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    PixelFormat _format;
    std::vector<Color> _texels;
};

} // namespace engine
