#include "core/extensions/BlurHelper.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quarnis {
namespace {

using engine::Color;
using engine::Texture2D;

int Clamp(int value, int size) { return value < 1 ? 0 : (value >= size ? size - 1 : value); }

std::shared_ptr<Texture2D> SameShape(const Texture2D& source) {
    return Texture2D::Create(source.Width(), source.Height(), source.Format(), false);
}

void DestroyAsset(const std::shared_ptr<Texture2D>& texture) { engine::Object::DestroyImmediate(texture.get()); }

} // namespace

void BlurHelper::OneDimensialBlur(const Texture2D& srcTex, Texture2D& destText, int radius, bool horizontal) {
    if (&srcTex == &destText)
        throw std::invalid_argument("OneDimensialBlur: the destination must not be the source texture");
    if (srcTex.Width() != destText.Width() || srcTex.Height() != destText.Height())
        throw std::invalid_argument("OneDimensialBlur: the destination must have the source's size");
    if (radius < 0) throw std::invalid_argument("OneDimensialBlur: the radius must not be negative");
    const int width = srcTex.Width();
    const int height = srcTex.Height();
    const std::vector<Color> source = srcTex.GetPixels();
    std::vector<Color> result(source.size());
    // A pass along rows; along columns the same with the axes exchanged.
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    auto at = [&](int along, int line) -> std::size_t {
        const int x = horizontal ? along : line;
        const int y = horizontal ? line : along;
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    const float n = static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        for (int along = 0; along < length; ++along) {
            if (along == 0) {
                for (int i = -radius; i <= radius; ++i) {
                    const Color& c = source[at(Clamp(i, length), line)];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            } else {
                const Color& out = source[at(Clamp(along - radius - 1, length), line)];
                const Color& in = source[at(Clamp(along + radius, length), line)];
                r += in.r - out.r;
                g += in.g - out.g;
                b += in.b - out.b;
            }
            result[at(along, line)] = Color(r / n, g / n, b / n, 1.0f);
        }
    }
    destText.SetPixels(result);
    destText.Apply();
}

std::shared_ptr<Texture2D> BlurHelper::OneDimensialBlur(const std::shared_ptr<Texture2D>& srcTex, int radius,
                                                        bool horizontal, bool disposeSourceTexture) {
    if (!srcTex) throw std::invalid_argument("OneDimensialBlur: the source texture is missing");
    auto blurred = SameShape(*srcTex);
    OneDimensialBlur(*srcTex, *blurred, radius, horizontal);
    if (disposeSourceTexture) DestroyAsset(srcTex);
    return blurred;
}

std::shared_ptr<Texture2D> BlurHelper::Blur(const std::shared_ptr<Texture2D>& srcTex, int radius, int iterations,
                                            bool disposeSourceTexture) {
    if (!srcTex) throw std::invalid_argument("Blur: the source texture is missing");
    auto current = SameShape(*srcTex);
    current->SetPixels(srcTex->GetPixels());
    auto scratch = SameShape(*srcTex);
    for (int i = 0; i < iterations; ++i) {
        OneDimensialBlur(*current, *scratch, radius, true);
        OneDimensialBlur(*scratch, *current, radius, false);
    }
    current->Apply();
    DestroyAsset(scratch);
    if (disposeSourceTexture) DestroyAsset(srcTex);
    return current;
}

Color BlurHelper::GetPixelWithXCheck(const Texture2D& tex, int x, int y) {
    return tex.GetPixel(Clamp(x, tex.Width()), y);
}

Color BlurHelper::GetPixelWithYCheck(const Texture2D& tex, int x, int y) {
    return tex.GetPixel(x, Clamp(y, tex.Height()));
}

} // namespace quarnis
