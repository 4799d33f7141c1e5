#pragma once
// The translator of the sprite holders: a sprite found by its unique id. An unknown id gives a holder
// placeholder without a sprite.

#include "meta/rewards/SpriteHolder.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class SpriteDefinitions : public ADefinitionsTranslator<SpriteHolder> {
protected:
    std::shared_ptr<SpriteHolder> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<SpriteHolder> placeholder = engine::Asset::CreateInstance<SpriteHolder>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
