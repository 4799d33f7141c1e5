#pragma once
// One sprite under a unique id, which is also its save id: what the stage rewards show by id.

#include "persistence/definitions/ASavedDefinition.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class SpriteHolder : public ASavedDefinition {
public:
    std::string UniqueID;
    std::shared_ptr<engine::Sprite> sprite;

    std::string SaveID() const override { return UniqueID; }
    void SetSaveID(const std::string& value) override { UniqueID = value; }

    template <class V>
    void Fields(V& v) {
        v("UniqueID", UniqueID);
        v("sprite", sprite);
    }
};

} // namespace quarnis
