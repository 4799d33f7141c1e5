/*
 * Pairs a set of skin tables with a base skin and offers the same look-up interface as the other
 * skins, so callers holding an AGameWorldSkin need not know that two layers answer. Shared
 * defaults can stay in the base while this skin holds just the differences.
 */
#pragma once
// A world skin that changes some entries of a base skin: its own tables first, then the base skin's
// look-up of the same kind. Its setters write only its own tables.

#include "persistence/worldskins/GameWorldSkin.h"

namespace quarnis {

class GameWorldOverrideSkin : public AGameWorldSkin {
public:
    // Typed as the plain GameWorldSkin, so the layering here is one level deep: an override or
    // layered skin cannot serve as the base.
    std::shared_ptr<GameWorldSkin> baseSkin;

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
    // Not marked override, unlike the two setters above; MultiGameWorldSkin declares no
    // counterpart.
    void SetGameModeTransformsDict(const std::shared_ptr<GameWorldTransformID>& id,
                                   const Vanto::DataStructures::TransformSnapshot& snapshot);

    // Gives write access to the own tables, including templates and tile sprites, for which this
    // class declares no setter. The base skin's entries are not visible here.
    GameWorldSkinTables& Tables() { return _tables; }

    template <class V>
    void Fields(V& v) {
        AGameWorldSkin::Fields(v);
        v("baseSkin", baseSkin);
        _tables.Fields(v);
    }

private:
    GameWorldSkinTables _tables;
};

} // namespace quarnis
