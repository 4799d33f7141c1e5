/*
 * Runs pairs of one-dimensional blur passes, feeding each pass the output of the one before, and
 * records the textures involved so that Dispose can destroy them. The caller must be finished with
 * the input and the intermediate textures before calling Dispose.
 */
#include "visuals/core/LinearBlur.h"

#include "core/extensions/BlurHelper.h"

#include "engine/core/Object.h"

#include <stdexcept>

namespace quarnis::Lumetra {

std::shared_ptr<engine::Texture2D> LinearBlur::Blur(const std::shared_ptr<engine::Texture2D>& image, int radius,
                                                    int iterations) {
    if (!image) throw std::invalid_argument("LinearBlur: the image is missing");
    if (radius < 0) throw std::invalid_argument("LinearBlur: the radius must not be negative");
    _windowSize = radius * 2 + 1;
    // Every pass creates its output at this size, so the result is as large as the image.
    _sourceWidth = image->Width();
    _sourceHeight = image->Height();
    std::shared_ptr<engine::Texture2D> current = image;
    for (int i = 0; i < iterations; ++i) {
        current = OneDimensialBlur(current, radius, true);
        current = OneDimensialBlur(current, radius, false);
    }
    return current;
}

std::shared_ptr<engine::Texture2D> LinearBlur::OneDimensialBlur(const std::shared_ptr<engine::Texture2D>& image,
                                                                int radius, bool horizontal) {
    _sourceImage = image;
    // An intermediate texture is recorded twice, as output and as next input: one iteration lists
    // image, horizontal, horizontal, vertical.
    blurredTextures.push_back(image);
    auto blurred = engine::Texture2D::Create(_sourceWidth, _sourceHeight, image->Format(), false);
    blurredTextures.push_back(blurred);
    BlurHelper::OneDimensialBlur(*image, *blurred, radius, horizontal);
    return blurred;
}

void LinearBlur::Dispose() {
    engine::Object::DestroyImmediate(_sourceImage.get());
    _sourceImage = nullptr;
    // The last texture is the result the caller holds.
    for (int i = static_cast<int>(blurredTextures.size()) - 2; i >= 0; --i) {
        engine::Object::DestroyImmediate(blurredTextures[static_cast<std::size_t>(i)].get());
        blurredTextures.erase(blurredTextures.begin() + i);
    }
    blurredTextures.clear();
    blurredTextures.shrink_to_fit();
}

} // namespace quarnis::Lumetra
