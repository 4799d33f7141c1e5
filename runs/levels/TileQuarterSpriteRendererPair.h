#pragma once
// One quarter of a room tile: its renderer, the rules that choose its sprite id and the id chosen.

#include "runs/levels/TileSpriteRulePack.h"

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace quarnis {

struct TileQuarterSpriteRendererPair {
    engine::Ref<engine::SpriteRenderer> renderer;
    std::shared_ptr<TileSpriteRulePack> rulePack;
    std::shared_ptr<GameWorldTileSpriteID> currentType;

    template <class V>
    void Fields(V& v) {
        v("renderer", renderer);
        v("rulePack", rulePack);
        v("currentType", currentType);
    }
};

} // namespace quarnis
