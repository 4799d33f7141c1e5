/*
 * Keeps a tile's quarter sprites in line with two inputs, the neighbouring tiles and the current
 * skin. Either one changing updates its own stored state and then runs the same refresh.
 */
#include "runs/levels/TileSpriteResolver.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TileSpriteResolver, "Quarnis.TileSpriteResolver", "Quarnis", AGameWorldElementSwitcher);

void TileSpriteResolver::UpdateNeighbors(const TileNeighbours& neighbours) {
    for (TileQuarterSpriteRendererPair& link : spriteRendererLinks) {
        // A quarter without rules keeps its id but is still refreshed below.
        if (!link.rulePack) continue;
        if (std::shared_ptr<GameWorldTileSpriteID> id = link.rulePack->FindMatchingRule(neighbours))
            link.currentType = std::move(id);
    }
    RefreshSprites();
}

void TileSpriteResolver::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    // Stored before the refresh, which reads it, and kept for later neighbour updates.
    currentSkin = skin;
    RefreshSprites();
}

void TileSpriteResolver::RefreshSprites() {
    for (TileQuarterSpriteRendererPair& link : spriteRendererLinks) {
        if (!link.currentType) continue;
        engine::SpriteRenderer* renderer = link.renderer.Get();
        if (renderer == nullptr) continue;
        std::shared_ptr<engine::Sprite> sprite;
        // A failed lookup clears `sprite`, so nothing it may have written reaches the renderer.
        if (!currentSkin || !currentSkin->GameWorldTileSpriteTryGet(link.currentType, sprite)) sprite.reset();
        renderer->SetSprite(std::move(sprite));
    }
}

} // namespace quarnis
