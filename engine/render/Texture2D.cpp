/*
 * Keeps a texture's pixels in the inherited texel buffer and guards the ways code reaches them.
 * Pixel calls test readability first, then the block, then any colour count, and touch texels only
 * after these tests pass. Loading from data takes another path: LoadProblem judges the described
 * shape and pixels, then Load rebuilds the buffer without asking whether the texture is readable.
 */
#include "engine/render/Texture2D.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Screen.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenReadback.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Texture2D, "Engine.Texture2D", "Engine", Texture);

namespace {

std::string Position(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

} // namespace

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    // Checked first, so that nothing is made for a refused size.
    const std::string problem = PixelBuffer::SizeProblem(width, height);
    if (!problem.empty()) throw std::invalid_argument("Refused " + problem);
    auto texture = Asset::CreateInstance<Texture2D>();
    texture->Reinitialize(width, height, format, mipChain);
    return texture;
}

// The steps that can throw come before the format and mip flag are stored, so the two fields keep
// describing the old buffer when the new shape is refused. The readable flag and the apply count
// carry over unchanged.
void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    const PixelFormat pixelFormat = PixelFormat::Of(format); // throws for an unlisted format
    _texels.Reset(width, height, pixelFormat);
    _format = format;
    _mipChain = mipChain;
}

// Integer halving rounds down, so an odd side loses its remainder: 5 x 3 goes 5, 2, 1 and gives 3
// levels, while 16 x 4 gives 5. A texture still without texels counts as one level.
int Texture2D::MipmapCount() const {
    if (!_mipChain || _texels.Empty()) return 1;
    int levels = 1;
    for (int side = std::max(Width(), Height()); side > 1; side /= 2) ++levels;
    return levels;
}

void Texture2D::CheckReadable() const {
    if (!_readable)
        throw std::logic_error("Texture '" + Name() +
                               "' is not readable: its pixels cannot be read or written from code");
}

void Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight) const {
    if (_texels.Contains(x, y, blockWidth, blockHeight)) return;
    throw std::out_of_range("The block at " + Position(x, y) + " of " + std::to_string(blockWidth) + " x " +
                            std::to_string(blockHeight) + " is outside the texture '" + Name() + "' of " +
                            std::to_string(Width()) + " x " + std::to_string(Height()));
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckReadable();
    CheckBlock(x, y, 1, 1);
    return _texels.Get(x, y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    CheckReadable();
    CheckBlock(x, y, 1, 1);
    _texels.Set(x, y, color);
}

// Returns a copy, so changing the result does not change the texture.
std::vector<Color> Texture2D::GetPixels() const {
    CheckReadable();
    return _texels.Texels();
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, Width(), Height(), colors); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    CheckReadable();
    CheckBlock(x, y, blockWidth, blockHeight);
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) out.push_back(_texels.Get(column, row));
    }
    return out;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    CheckReadable();
    CheckBlock(x, y, blockWidth, blockHeight);
    const std::size_t expected = static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight);
    // The count is tested before the first write, so a list of the wrong length leaves no
    // half-written block.
    if (colors.size() != expected)
        throw std::invalid_argument("Texture '" + Name() + "': " + std::to_string(colors.size()) +
                                    " colours given for a block of " + std::to_string(expected) + " pixels");
    // Colours run along each row, then up to the next. For a block 3 wide and 2 high, colour 4
    // lands at (x + 1, y + 1).
    std::size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) _texels.Set(column, row, colors[i++]);
    }
}

// Dropping readability lasts: a later Reinitialize does not restore it. The mipmap argument is
// ignored.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++_applyCount;
    if (makeNoLongerReadable) _readable = false;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    CheckReadable();
    // This must precede the casts below, because converting a NaN, an infinity or a float beyond
    // the range of int is undefined behaviour. The 1e9 limit lies below the largest int,
    // 2147483647.
    const bool finite = std::isfinite(source.x) && std::isfinite(source.y) && std::isfinite(source.width) &&
                        std::isfinite(source.height) && std::fabs(source.x) < 1e9f && std::fabs(source.y) < 1e9f &&
                        std::fabs(source.width) < 1e9f && std::fabs(source.height) < 1e9f;
    if (!finite) throw std::out_of_range("ReadPixels: the source rectangle is not a rectangle of pixels");
    // The casts cut towards zero, so an x of 2.9 reads from column 2, and an x of -0.5 becomes 0
    // and is accepted.
    const int sx = static_cast<int>(source.x);
    const int sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width);
    const int h = static_cast<int>(source.height);
    const RenderTexture* active = RenderTexture::Active();
    const int sourceWidth = active ? active->Width() : Screen::Width();
    const int sourceHeight = active ? active->Height() : Screen::Height();
    if (sx < 0 || sy < 0 || w < 0 || h < 0 || static_cast<long long>(sx) + w > sourceWidth ||
        static_cast<long long>(sy) + h > sourceHeight)
        throw std::out_of_range("ReadPixels: the block at " + Position(sx, sy) + " of " + std::to_string(w) + " x " +
                                std::to_string(h) + " is outside the " + (active ? "render texture" : "screen") +
                                " of " + std::to_string(sourceWidth) + " x " + std::to_string(sourceHeight));
    // The target block is tested at the truncated size, still before any texel is written.
    CheckBlock(destX, destY, w, h);
    const PixelBuffer* from = active ? &detail::TexelAccess::Of(*active) : ScreenReadback::Current();
    // The block was checked against the screen's size, not the readback's. A picture of another
    // size is therefore dropped and the block filled with opaque black, since its coordinates
    // might lie outside that picture.
    if (from && !active && (from->Width() != sourceWidth || from->Height() != sourceHeight)) from = nullptr;
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const Color c = from ? from->Get(sx + column, sy + row) : Color{0.0f, 0.0f, 0.0f, 1.0f};
            _texels.Set(destX + column, destY + row, c);
        }
    }
}

// Names the data field at fault along with the message, so that Fields can refuse the data at that
// field before Load changes the texture.
std::string Texture2D::LoadProblem(const Shape& shape, const std::vector<Color>& pixels, std::string& field) {
    std::string size = PixelBuffer::SizeProblem(shape.width, shape.height);
    if (!size.empty()) {
        // Only one field is named. A width within range means the height was refused, so 4 x 0
        // names the height, while 0 x 0 names the width.
        field = shape.width >= 1 && shape.width <= PixelBuffer::kMaxSize ? "height" : "width";
        return size;
    }
    // A number cast to the enum may match no enumerator, such as 6, which lies in the gap between
    // ARGB32 and RGB565.
    if (base::runtime::EnumName(shape.format).empty()) {
        field = "format";
        return "format " + std::to_string(static_cast<int>(shape.format)) + " is not a texture format";
    }
    const std::size_t count = static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height);
    // Leaving the pixels out is allowed; otherwise a 4 x 2 texture needs exactly 8.
    if (!pixels.empty() && pixels.size() != count) {
        field = "pixels";
        return std::to_string(pixels.size()) + " pixels given for a texture of " + std::to_string(count);
    }
    return "";
}

// Expects input that LoadProblem has accepted. Reinitialize clears the buffer first, so an empty
// list leaves a cleared texture. Index 6 at width 4 goes to x = 2, y = 1.
void Texture2D::Load(const Shape& shape, const std::vector<Color>& pixels) {
    Reinitialize(shape.width, shape.height, shape.format, shape.mipChain);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int x = static_cast<int>(i % static_cast<std::size_t>(shape.width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(shape.width));
        _texels.Set(x, y, pixels[i]);
    }
}

} // namespace engine
