#pragma once
// Operations on UI images.

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace quarnis {

struct ImageExtensionMethods {
    // Enables the image exactly when there is a sprite, then sets it. A null image is
    // std::invalid_argument.
    static void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
};

} // namespace quarnis
