#pragma once
// A world skin that layers plain skins: they are asked from the last in the bundle to the first and
// the first that finds the id answers, so later skins override earlier ones. When none finds it the
// value is empty and the look-up false. Its setters change nothing.

#include "persistence/worldskins/GameWorldSkin.h"

#include <vector>

namespace quarnis {

class MultiGameWorldSkin : public AGameWorldSkin {
public:
    std::vector<std::shared_ptr<GameWorldSkin>> SkinBundle;

    bool GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>& id,
                                 std::shared_ptr<engine::Template>& result) const override;
    bool GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>& id,
                                          Vanto::DataStructures::TransformSnapshot& result) const override;
    bool GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>& id, engine::Color& result) const override;
    bool GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>& id,
                               std::shared_ptr<engine::Sprite>& result) const override;
    bool GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>& id,
                                   std::shared_ptr<engine::Sprite>& result) const override;
    void SetGameModeColor(const std::shared_ptr<GameWorldColorID>&, engine::Color) override {}
    void SetGameModeSprite(const std::shared_ptr<GameWorldSpriteID>&, std::shared_ptr<engine::Sprite>) override {}

    template <class V>
    void Fields(V& v) {
        AGameWorldSkin::Fields(v);
        v("SkinBundle", SkinBundle);
    }
};

} // namespace quarnis
