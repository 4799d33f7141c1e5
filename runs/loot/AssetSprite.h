#pragma once
// A sprite held by an asset of its own, so that saves can name the sprite of a drop through the asset
// dictionary.

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class AssetSprite : public engine::Asset {
public:
    std::shared_ptr<engine::Sprite> sprite;

    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
    }
};

} // namespace quarnis
