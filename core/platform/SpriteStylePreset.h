#pragma once
// A named sprite shared by toggle styles.

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class SpriteStylePreset : public engine::Asset {
public:
    std::shared_ptr<engine::Sprite> Sprite;

    template <class V>
    void Fields(V& v) {
        v("Sprite", Sprite);
    }
};

} // namespace quarnis
