/*
 * Declares the skin that holds its data directly and leans on no other skin. It is also the
 * building block of the composed skins: GameWorldOverrideSkin names one as its base and
 * MultiGameWorldSkin keeps a list of them.
 */
#pragma once
// A plain world skin: its own tables answer every look-up.

#include "persistence/worldskins/AGameWorldSkin.h"
#include "persistence/worldskins/GameWorldSkinTables.h"

namespace quarnis {

class GameWorldSkin : public AGameWorldSkin {
public:
    bool GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>& id,
                                 std::shared_ptr<engine::Template>& result) const override;
    bool GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>& id,
                                          Vanto::DataStructures::TransformSnapshot& result) const override;
    bool GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>& id, engine::Color& result) const override;
    bool GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>& id,
                               std::shared_ptr<engine::Sprite>& result) const override;
    bool GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>& id,
                                   std::shared_ptr<engine::Sprite>& result) const override;
    void SetGameModeColor(const std::shared_ptr<GameWorldColorID>& id, engine::Color color) override;
    void SetGameModeSprite(const std::shared_ptr<GameWorldSpriteID>& id,
                           std::shared_ptr<engine::Sprite> sprite) override;
    // Needs the concrete skin type in the shown uses: it is not marked override, and the layered
    // skin does not declare it.
    void SetGameModeTransformsDict(const std::shared_ptr<GameWorldTransformID>& id,
                                   const Vanto::DataStructures::TransformSnapshot& snapshot);

    // A mutable reference into the skin, valid as long as the skin lives. Templates and tile
    // sprites have no setter in this class and are filled through here or through Fields.
    GameWorldSkinTables& Tables() { return _tables; }

    template <class V>
    void Fields(V& v) {
        // The base class's fields are visited first, then the tables with the same visitor, so the
        // table names sit beside the inherited ones and not under a name of their own.
        AGameWorldSkin::Fields(v);
        _tables.Fields(v);
    }

private:
    GameWorldSkinTables _tables;
};

} // namespace quarnis
