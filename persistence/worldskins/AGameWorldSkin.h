#pragma once
// A world's look: templates, transform placements, colours, sprites and tile sprites by element id.
// A saved definition, so a save can name it by its save id (its SkinName). The look-ups say whether
// the id was found and give the value; the two setters change the skin's own tables.

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/worldskins/GameWorldElementID.h"

#include "core/data/TransformSnapshot.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

#include <memory>
#include <string>

namespace quarnis {

class AGameWorldSkin : public SavedDefinition {
public:
    std::string SkinName() const { return SaveID(); }

    virtual bool GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>& id,
                                         std::shared_ptr<engine::Template>& result) const = 0;
    virtual bool GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>& id,
                                                  Vanto::DataStructures::TransformSnapshot& result) const = 0;
    virtual bool GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>& id, engine::Color& result) const = 0;
    virtual bool GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>& id,
                                       std::shared_ptr<engine::Sprite>& result) const = 0;
    virtual bool GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>& id,
                                           std::shared_ptr<engine::Sprite>& result) const = 0;
    virtual void SetGameModeColor(const std::shared_ptr<GameWorldColorID>& id, engine::Color color) = 0;
    virtual void SetGameModeSprite(const std::shared_ptr<GameWorldSpriteID>& id,
                                   std::shared_ptr<engine::Sprite> sprite) = 0;

protected:
    AGameWorldSkin() = default;
};

} // namespace quarnis
