#pragma once
// A room tile's sprites: each quarter keeps the sprite id its rules chose when the room was authored,
// and takes that id's sprite from the current world's skin, again whenever the world changes.

#include "runs/levels/TileQuarterSpriteRendererPair.h"
#include "runs/levels/TileSpriteRule.h"
#include "runs/levels/TileType.h"

#include "view/worldskins/AGameWorldElementSwitcher.h"

#include "persistence/worldskins/AGameWorldSkin.h"

#include <memory>
#include <vector>

namespace quarnis {

class TileSpriteResolver : public AGameWorldElementSwitcher {
public:
    // This tile's own kind, which its neighbours' rules test.
    std::shared_ptr<TileType> tileType;
    std::vector<TileQuarterSpriteRendererPair> spriteRendererLinks;
    std::shared_ptr<AGameWorldSkin> currentSkin;

    // Each quarter whose rules match takes the matching id (one without a match keeps its id), then the
    // sprites are refreshed.
    void UpdateNeighbors(const TileNeighbours& neighbours);
    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;
    // Each quarter with an id gets its skin sprite, or none when the skin has none; quarters without an
    // id are left as they are.
    void RefreshSprites();

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("tileType", tileType);
        v("spriteRendererLinks", spriteRendererLinks);
    }
};

} // namespace quarnis
