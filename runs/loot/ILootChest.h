#pragma once
// What a chest drop and a reward cell read of a chest. The meta game's chests implement it.

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace quarnis {

class ILootChest {
public:
    virtual ~ILootChest() = default;
    virtual platform::localisation::LocalizedString ChestNameLocalized() const = 0;
    // The opened sprite of the chest's look; none without one.
    virtual std::shared_ptr<engine::Sprite> ChestSpriteOpened() const = 0;
};

} // namespace quarnis
