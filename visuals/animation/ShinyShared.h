#pragma once
// The four shared light textures of the shiny sweep, loaded on first use (art "ShinyClassic",
// "ShinyLeft", "ShinyTop", "ShinyCenter") and set to repeat; kept until the world is reset. A missing
// one stays empty.

#include "base/runtime/EnumReflection.h"
#include "engine/render/Texture.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

// Stored by number.
enum class ShinyType : int { CLASSIC = 0, LEFT = 1, TOP = 2, CENTER = 3, CUSTOM = 4 };
PLATFORM_REFLECT_ENUM(ShinyType, CLASSIC, LEFT, TOP, CENTER, CUSTOM);

class ShinyShared {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    static ShinyShared& Instance();

    // TOP, LEFT and CLASSIC their own; any other type CENTER.
    const TexturePtr& GetTexture(ShinyType type) const;
    // The texture is live and one of the four.
    bool IsInDatabase(const TexturePtr& texture) const;

    TexturePtr CLASSIC;
    TexturePtr LEFT;
    TexturePtr TOP;
    TexturePtr CENTER;

    // Where the art lies: the folder of the game's textures.
    static constexpr const char* kFolder = "Art/Textures/";

private:
    ShinyShared();
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
