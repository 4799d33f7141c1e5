#pragma once
// A saved definition that names one sprite; saves store it by its id.

#include "persistence/definitions/SavedDefinition.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class SpriteHolder : public SavedDefinition {
public:
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("sprite", sprite);
    }
};

} // namespace quarnis
