/*
 * Keeps a grid of colours in one array, row after row, each rounded to the current format as it is
 * written, so reads need no conversion. Reset sets size, format and array together and has to come
 * first: until then the buffer is empty, and fills and scaled copies change nothing.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::string PixelBuffer::SizeProblem(int width, int height) {
    if (width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize) return "";
    return "a texture size of " + std::to_string(width) + " x " + std::to_string(height) + " is outside 1.." +
           std::to_string(kMaxSize);
}

void PixelBuffer::Reset(int width, int height, const PixelFormat& format, Color fill) {
    // Checked before any member changes, so a refused size leaves the old contents whole.
    const std::string problem = SizeProblem(width, height);
    if (!problem.empty()) throw std::invalid_argument("Refused " + problem);
    _width = width;
    _height = height;
    _format = format;
    _texels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), format.Quantise(fill));
}

// Works on the stored values, so precision lost earlier does not return: 0.5 kept in 8 bits is
// 128/255, and stays so after a change to float.
void PixelBuffer::Convert(const PixelFormat& format) {
    _format = format;
    for (Color& c : _texels) c = format.Quantise(c);
}

void PixelBuffer::Fill(Color color) { std::fill(_texels.begin(), _texels.end(), _format.Quantise(color)); }

void PixelBuffer::FillBlock(int x, int y, int width, int height, Color color) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    // Summed in 64 bits and cut to the buffer before narrowing. With x = -2 and width = 5, columns
    // 0 to 2 are filled.
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, _width));
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, _height));
    const Color stored = _format.Quantise(color);
    for (int row = y0; row < y1; ++row) {
        for (int column = x0; column < x1; ++column) _texels[Index(column, row)] = stored;
    }
}

bool PixelBuffer::Contains(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width < 0 || height < 0) return false;
    // In 64 bits, so that a huge block cannot wrap round into range.
    return static_cast<long long>(x) + width <= _width && static_cast<long long>(y) + height <= _height;
}

void PixelBuffer::CopyScaled(const PixelBuffer& source) {
    if (source.Empty() || Empty()) return;
    if (&source == this) return;
    for (int y = 0; y < _height; ++y) {
        // Rounds down, so sy stays below the source height: 2 rows stretched over 4 are read as 0,
        // 0, 1, 1.
        const int sy = static_cast<int>(static_cast<long long>(y) * source._height / _height);
        for (int x = 0; x < _width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * source._width / _width);
            Set(x, y, source.Get(sx, sy));
        }
    }
}

} // namespace engine
