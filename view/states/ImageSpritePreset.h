/*
 * Binds the generic value preset to a UI image and a shared sprite.
 */
#pragma once
// Sets a UI image's sprite.

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "view/states/AStateValuePresetOf.h"

#include <memory>

namespace quarnis {

// A default-constructed preset holds an empty sprite pointer, and applying it passes that on to
// the image.
class ImageSpritePreset : public AStateValuePresetOf<engine::Image, std::shared_ptr<engine::Sprite>> {
public:
    using AStateValuePresetOf<engine::Image, std::shared_ptr<engine::Sprite>>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Image, std::shared_ptr<engine::Sprite>>::ApplyTo;
    void ApplyTo(engine::Image* target) override;
};

} // namespace quarnis
