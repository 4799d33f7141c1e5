#pragma once
// One box-blur job over a readable texture: rounds of a horizontal then a vertical pass, each into a
// new texture. The job keeps every texture its passes read or wrote; Dispose destroys all of them but
// the result, the input included. A job is not used again after Dispose.

#include "engine/render/Texture2D.h"

#include <memory>
#include <vector>

namespace quarnis::Lumetra {

class LinearBlur {
public:
    // The blurred texture; with iterations of 0 or less the image itself. No image, or a negative
    // radius, is std::invalid_argument before anything is made.
    std::shared_ptr<engine::Texture2D> Blur(const std::shared_ptr<engine::Texture2D>& image, int radius,
                                            int iterations);
    void Dispose();

    // Every texture of the passes in order, each pass's input then its output.
    const std::vector<std::shared_ptr<engine::Texture2D>>& BlurredTextures() const { return blurredTextures; }

private:
    std::shared_ptr<engine::Texture2D> OneDimensialBlur(const std::shared_ptr<engine::Texture2D>& image, int radius,
                                                        bool horizontal);

    std::shared_ptr<engine::Texture2D> _sourceImage;
    int _sourceWidth = 0;
    int _sourceHeight = 0;
    int _windowSize = 0;
    std::vector<std::shared_ptr<engine::Texture2D>> blurredTextures;
};

} // namespace quarnis::Lumetra
