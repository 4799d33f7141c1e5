/*
 * Keeps an image's enabled state in step with its having a sprite.
 */
#include "core/extensions/ImageExtensionMethods.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <stdexcept>
#include <utility>

namespace quarnis {

void ImageExtensionMethods::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (image == nullptr) throw std::invalid_argument("SetSprite needs an image");
    // Must come before the move, after which sprite may be null.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

} // namespace quarnis
