#pragma once
// The look of a chest: its closed and its opened sprite.

#include "core/platform/EnhancedAsset.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class ChestVisualDefinition : public EnhancedAsset {
public:
    std::shared_ptr<engine::Sprite> spriteClosed;
    std::shared_ptr<engine::Sprite> spriteOpened;

    const std::shared_ptr<engine::Sprite>& SpriteClosed() const { return spriteClosed; }
    const std::shared_ptr<engine::Sprite>& SpriteOpened() const { return spriteOpened; }

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("spriteClosed", spriteClosed);
        v("spriteOpened", spriteOpened);
    }
};

} // namespace quarnis
