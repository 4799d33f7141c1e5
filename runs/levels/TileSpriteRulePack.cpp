/*
 * Registers the tile kind and rule pack assets and searches a pack's rules in list order.
 */
#include "runs/levels/TileSpriteRulePack.h"

#include "runs/levels/TileType.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TileType, "Quarnis.TileType", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(TileSpriteRulePack, "Quarnis.TileSpriteRulePack", "Quarnis", engine::Asset);

std::shared_ptr<GameWorldTileSpriteID> TileSpriteRulePack::FindMatchingRule(const TileNeighbours& neighbours) const {
    // Put general rules last, since an early match hides later ones, even when its id is null.
    for (const TileSpriteRule& rule : rules)
        if (rule.Matches(neighbours)) return rule.tileSpriteID;
    return nullptr;
}

} // namespace quarnis
